// Test entry point: the whole suite runs headless on SDL's dummy drivers, with the
// media layer started once as the game starts it.
#include "tests/entorno.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
class EntornoMedios : public ::testing::Environment {
public:
    void SetUp() override {
        if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0)
            FAIL() << "Mix_OpenAudioDevice: " << Mix_GetError();
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_TIMER | SDL_INIT_JOYSTICK) != 0)
            FAIL() << "SDL_Init: " << SDL_GetError();
        if (TTF_Init() != 0) FAIL() << "TTF_Init: " << TTF_GetError();
        IMG_Init(IMG_INIT_PNG);
    }
    void TearDown() override {
        reiniciar_estado();
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
        Mix_Quit();
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }
};
}  // namespace

void preparar_pantalla_de_prueba(int w, int h) {
    G.ventana.reset(SDL_CreateWindow(TITULO_VENTANA, 0, 0, w, h, 0));
    ASSERT_TRUE(G.ventana) << SDL_GetError();
    G.screen = SDL_GetWindowSurface(G.ventana.get());
    ASSERT_NE(G.screen, nullptr) << SDL_GetError();
    G.SCREEN_W = w;
    G.SCREEN_H = h;
    G.fullscreen = false;
    G.surface_game = crear_superficie_opaca(GAME_W, GAME_H);
    G.surface_hud = crear_superficie_opaca(HUD_W, GAME_H);
}

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The dummy window never has the input focus; controller input must still count.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new EntornoMedios);
    return RUN_ALL_TESTS();
}
