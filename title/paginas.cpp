// The title screen's sizes and fonts, its bobbing header and its two pages: the
// menu and the table of the best games.
#include "title/titulo_partes.h"

#include "core/aritmetica.h"
#include "core/estado_global.h"
#include "platform/dibujo.h"
#include "render/texto.h"
#include "screens/eventos.h"
#include "screens/highscores.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr Color AMARILLO{255, 255, 0};
constexpr Color NEGRO{0, 0, 0};
constexpr Color GRIS_ENTRADA{200, 200, 200};
constexpr Color GRIS_AVISO{180, 180, 180};
constexpr Color BLANCO{255, 255, 255};
constexpr Color FONDO_MENU{0, 0, 0, 140};
constexpr Color FONDO_RECORDS{0, 0, 0, 160};
constexpr int MARGEN_INFERIOR_MENU = 10;  // px left below a menu panel that had to rise

int mitad(int v) { return static_cast<int>(div_piso(v, 2)); }

// Left edge that centres a picture `ancho` wide on the display.
int centrado_en_pantalla(int ancho) { return mitad(G.SCREEN_W) - mitad(ancho); }

Superficie panel_translucido(int w, int h, Color fondo) {
    Superficie panel = crear_superficie_alfa(w, h);
    rellenar(panel.get(), fondo);
    return panel;
}
}  // namespace

MedidasTitulo medidas_titulo(bool fullscreen, double scale) {
    MedidasTitulo m;
    m.font_titulo_size = fullscreen ? 110 : 60;
    m.font_menu_size = fullscreen ? 38 : 20;
    m.panel_w = escalado(fullscreen ? 460 : 360, scale);
    m.panel_h = escalado(fullscreen ? 180 : 100, scale);
    m.line_height = escalado(fullscreen ? 46 : 30, scale);
    m.flecha_offset = escalado(fullscreen ? 48 : 30, scale);
    return m;
}

PaginasTitulo::PaginasTitulo(bool fullscreen, double scale)
    : fullscreen_(fullscreen), scale_(scale), medidas_(medidas_titulo(fullscreen, scale)) {
    font_titulo_ = abrir_fuente("Nunito-Black.ttf", escalado(medidas_.font_titulo_size, scale));
    font_menu_ = abrir_fuente("FiraMono-regular.ttf", escalado(medidas_.font_menu_size, scale));
    font_menu_num_ = abrir_fuente("ShareTechMono-regular.ttf", escalado(medidas_.font_menu_size, scale));
    titulo_surf_ = texto_con_borde("GLOTOVOR", font_titulo_.get(), AMARILLO, NEGRO);
}

void PaginasTitulo::dibujar_cabecera(SDL_Surface* destino, double t) const {
    const double offset_titulo = std::sin(2.0 * t) * 4 * scale_;
    const int titulo_y = a_px(60 * scale_ + offset_titulo);
    blit(titulo_surf_.get(), destino, centrado_en_pantalla(titulo_surf_->w), titulo_y);
}

void PaginasTitulo::dibujar_menu(SDL_Surface* destino, const HoyoTitulo& hoyo, int seleccion) {
    const MedidasTitulo& m = medidas_;
    if (!menu_) {
        PaginaMenu p;
        p.panel = panel_translucido(m.panel_w, m.panel_h, FONDO_MENU);
        for (size_t i = 0; i < OPCIONES_TITULO.size(); ++i) {
            p.entradas[i][0] = render_texto(font_menu_.get(), OPCIONES_TITULO[i], GRIS_ENTRADA);
            p.entradas[i][1] = render_texto(font_menu_.get(), OPCIONES_TITULO[i], AMARILLO);
        }
        p.flecha = render_texto(font_menu_.get(), ">", AMARILLO);
        menu_ = std::move(p);
    }

    // The panel hangs a fixed gap below the hole's edge and follows its breathing.
    // A fullscreen display under about 850 px high has no room for it there (at 768
    // "SALIR" would fall off the bottom, at 576 the whole menu): it then rises just
    // enough to end 10 px above the bottom edge. The window keeps it below the hole.
    const int panel_x = mitad(G.SCREEN_W) - mitad(m.panel_w);
    double panel_y = hoyo.hy + hoyo.radius + escalado(60, scale_);
    if (fullscreen_) panel_y = std::min(panel_y, static_cast<double>(G.SCREEN_H - m.panel_h - MARGEN_INFERIOR_MENU));
    blit(menu_->panel.get(), destino, panel_x, a_px(panel_y));

    const int menu_total_h = static_cast<int>(OPCIONES_TITULO.size()) * m.line_height;
    const double menu_start_y = panel_y + static_cast<double>(div_piso(m.panel_h - menu_total_h, 2)) + 8;
    for (size_t i = 0; i < OPCIONES_TITULO.size(); ++i) {
        const bool seleccionado = static_cast<int>(i) == seleccion;
        SDL_Surface* txt_surf = menu_->entradas[i][seleccionado ? 1 : 0].get();
        const int x = centrado_en_pantalla(txt_surf->w);
        const double y = menu_start_y + static_cast<double>(static_cast<int>(i) * m.line_height);
        if (seleccionado) blit(menu_->flecha.get(), destino, x - m.flecha_offset, a_px(y));
        blit(txt_surf, destino, x, a_px(y));
    }
}

void PaginasTitulo::dibujar_highscores(SDL_Surface* destino) {
    const int panel_w_hs = fullscreen_ ? static_cast<int>(truncar(G.SCREEN_W * 0.8 * scale_)) : escalado(500, scale_);
    const int panel_h_hs = escalado(fullscreen_ ? 420 : 350, scale_);
    if (!records_) {
        PaginaRecords p;
        p.panel = panel_translucido(panel_w_hs, panel_h_hs, FONDO_RECORDS);
        p.titulo = render_texto(font_menu_.get(), "MEJORES PUNTUACIONES", AMARILLO);
        if (G.HIGHSCORES.empty()) {
            p.lineas.push_back(render_texto(font_menu_.get(), "No hay registros aún", GRIS_AVISO));
        } else {
            int pos = 1;
            for (const EntradaHighscore& fila : G.HIGHSCORES) {
                const std::string linea =
                    formatear_highscore(pos++, fila.iniciales, fila.puntos, fila.nivel, fila.tiempo_total);
                p.lineas.push_back(render_texto(font_menu_num_.get(), linea, BLANCO));
            }
        }
        records_ = std::move(p);
    }

    // Centred across, a little below the middle.
    const int panel_x = mitad(G.SCREEN_W) - mitad(panel_w_hs);
    const int panel_y = static_cast<int>(
        truncar(static_cast<double>(div_piso(G.SCREEN_H, 2) - div_piso(panel_h_hs, 2)) + 40 * scale_));
    blit(records_->panel.get(), destino, panel_x, panel_y);

    int y_hs = panel_y + escalado(20, scale_);
    blit(records_->titulo.get(), destino, centrado_en_pantalla(records_->titulo->w), y_hs);
    y_hs += escalado(50, scale_);
    // The rows (or the notice of an empty table) are centred in the panel, which
    // may stand one pixel off the display's centre.
    for (const Superficie& txt : records_->lineas) {
        blit(txt.get(), destino, panel_x + mitad(panel_w_hs - txt->w), y_hs);
        y_hs += escalado(28, scale_);
    }
}
