#include "render/texto.h"

#include "platform/dibujo.h"

Superficie texto_con_borde(const std::string& texto, TTF_Font* font, Color color, Color borde_color) {
    Superficie base = render_texto(font, texto, color);
    if (!base) return crear_superficie_alfa(4, 4);  // an empty text is just the margin
    Superficie surf = crear_superficie_alfa(base->w + 4, base->h + 4);

    // The outline is four diagonal copies only, laid left column first, top first.
    for (int dx : {-2, 2}) {
        for (int dy : {-2, 2}) {
            Superficie borde = render_texto(font, texto, borde_color);
            blit(borde.get(), surf.get(), 2 + dx, 2 + dy);
        }
    }
    blit(base.get(), surf.get(), 2, 2);
    return surf;
}
