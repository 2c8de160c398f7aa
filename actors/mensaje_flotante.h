#pragma once
// A text that rises and fades out over the play field ("VIDA EXTRA").
#include "platform/sdl_recursos.h"

#include <string>

struct MensajeFlotante {
    MensajeFlotante(std::string texto, double x, double y, Color color = Color{255, 255, 0});

    std::string texto;
    double x, y;        // horizontal centre and top, play-field px
    Color color;
    int tiempo = 0;     // frames
    bool vivo = true;
    Fuente font;

    void actualizar();
    void dibujar(SDL_Surface* surface) const;
};
