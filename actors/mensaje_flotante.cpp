// A short notice that rises over the play field for 40 frames.
#include "actors/mensaje_flotante.h"

#include "core/aritmetica.h"
#include "platform/dibujo.h"

MensajeFlotante::MensajeFlotante(std::string texto_, double x_, double y_, Color color_)
    : texto(std::move(texto_)), x(x_), y(y_), color(color_),
      font(abrir_fuente("Nunito-Black.ttf", 28)) {}

void MensajeFlotante::actualizar() {
    tiempo += 1;
    y -= 1.2;
    if (tiempo > 40) vivo = false;
}

void MensajeFlotante::dibujar(SDL_Surface* surface) const {
    Superficie txt = render_texto(font.get(), texto, color);
    if (!txt) return;  // an empty text has no picture
    // Centred on x with any half pixel dropped, top edge at y.
    blit(txt.get(), surface, a_px(x - static_cast<double>(div_piso(int64_t{txt->w}, int64_t{2}))), a_px(y));
}
