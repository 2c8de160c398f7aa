#pragma once
#include <string>

// The full path of an asset given its bare name: the directory that holds the
// program file, joined with the name. Only builds the text; it opens nothing.
std::string resource_path(const std::string& relative);
