# Run by ctest after the soak's entries are listed (glotovor_soak_TESTS): each
# entry may take an hour for every 500 frames a level is played
# (GLOTOVOR_SOAK_FOTOGRAMAS when ctest starts, else the CI's 500), so a long soak
# gets the time its frames need on a busy machine, and a hang still ends.
if(NOT glotovor_soak_TESTS)
  return()  # not built yet: ctest reports the one placeholder entry
endif()
set(fotogramas 500)
if("$ENV{GLOTOVOR_SOAK_FOTOGRAMAS}" MATCHES "^[0-9]+$" AND "$ENV{GLOTOVOR_SOAK_FOTOGRAMAS}" GREATER 500)
  set(fotogramas "$ENV{GLOTOVOR_SOAK_FOTOGRAMAS}")
endif()
math(EXPR plazo "(3600 * ${fotogramas} + 499) / 500")
set_tests_properties(${glotovor_soak_TESTS} PROPERTIES TIMEOUT ${plazo})
