// The renderer's shortcuts (floor laid out once, the glyph computed per pixel and
// kept, only visible pictures scaled, the HUD's enlargement kept, black only
// around the block) against a plain renderer that does every step the long way,
// compared pixel for pixel over a few varied frames.
#include "art/objetos.h"
#include "core/aritmetica.h"
#include "core/estado_global.h"
#include "core/operaciones.h"
#include "platform/costuras.h"
#include "platform/dibujo.h"
#include "platform/transformar.h"
#include "render/frame.h"
#include "render/nucleo.h"
#include "render/presentacion.h"
#include "render/suelo.h"
#include "tests/entorno.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// ------------------------------------------------------------ the plain renderer

// Circles R, R-1, ..., 1 stacked with falling alpha, each written over the last.
void nucleo_referencia(SDL_Surface* surface, int x, int y, double radio) {
    const int r_int = static_cast<int>(radio);
    if (r_int <= 0) return;
    Superficie glifo = crear_superficie_alfa(2 * r_int, 2 * r_int);
    for (int r = r_int; r >= 1; --r)
        circulo_relleno(glifo.get(), r_int, r_int, r, Color{0, 0, 0, static_cast<Uint8>(255 * r / r_int)});
    blit(glifo.get(), surface, x - r_int, y - r_int);
}

// The play field: black, 884 tile blits, the hole, every live picture scaled
// before the view test, the rival. The rules (the pulse's colours, the hole's
// drawn radius, the spin angle, a bomb's centring) are the game's own; only the
// drawing is done the long way.
void campo_referencia(SDL_Surface* game) {
    rellenar(game, Color{0, 0, 0});
    Superficie pulsante;
    SDL_Surface* tile = G.TILE_SUELO_SURFACE.get();
    if (nivel_radiante(G.nivel)) {
        const ColoresDelSuelo c = colores_del_pulso(G.t_primo);
        pulsante = generar_tile_suelo(c.oscuro, c.claro);
        tile = pulsante.get();
    }
    const double sx = G.MX * TILE_SIZE, sy = G.MY * TILE_SIZE, z = G.zoom_factor;
    const int lado = static_cast<int>(TILE_SIZE * z);
    Superficie scaled_tile = escalar(tile, lado, lado);
    for (int vy = 0; vy < VIEW_H + 2; ++vy)
        for (int vx = 0; vx < VIEW_W + 2; ++vx)
            blit(scaled_tile.get(), game, vx * lado - static_cast<int>(mod_piso(int64_t(sx * z), int64_t{lado})),
                 vy * lado - static_cast<int>(mod_piso(int64_t(sy * z), int64_t{lado})));

    const double radius = radio_dibujado_hoyo();
    const int hx = static_cast<int>((G.hpx - sx) * z), hy = static_cast<int>((G.hpy - sy) * z);
    nucleo_referencia(game, hx, hy, radius);
    circulo(game, hx, hy, static_cast<int>(radius), Color{0, 0, 0}, 3);

    for (const auto& e : G.ENTIDADES) {
        if (!e->viva || !e->surface) continue;
        double px = (e->x * TILE_SIZE - sx) * z, py = (e->y * TILE_SIZE - sy) * z;
        const int w = static_cast<int>(e->surface->w * z), h = static_cast<int>(e->surface->h * z);
        Superficie scaled = escalar(e->surface.get(), w, h);
        if (e->id == ID_BOMBA_CUANTICA) {
            px -= centrado_de_bomba(w, z);
            py -= centrado_de_bomba(h, z);
        }
        if (px + w < 0 || px > GAME_W || py + h < 0 || py > GAME_H) continue;
        if (e->rotando) {
            Superficie rotated = rotar(scaled.get(), angulo_de_giro(ticks_ms(), e->vel_rot));
            blit(rotated.get(), game, a_px(px + w / 2 - rotated->w / 2), a_px(py + h / 2 - rotated->h / 2));
        } else {
            blit(scaled.get(), game, a_px(px), a_px(py));
        }
    }
    if (G.modo_juego == MODO_ARCADE && G.nemesis && !G.nemesis->muriendo) {
        const int nx = static_cast<int>((G.nemesis->x - sx) * z), ny = static_cast<int>((G.nemesis->y - sy) * z);
        nucleo_referencia(game, nx, ny, G.nemesis->radio);
        dibujar_radiacion(game, nx, ny, G.nemesis->radio, Color{255, 50, 50}, 8);
    }
}

// Fullscreen: the whole display black, then both surfaces smoothly scaled.
void presentacion_referencia(SDL_Surface* pantalla) {
    rellenar(pantalla, Color{0, 0, 0});
    const Disposicion d = disposicion_actual();
    Superficie juego = escalar_suave(G.surface_game.get(), d.juego.w, d.juego.h);
    blit(juego.get(), pantalla, d.juego.x, d.juego.y);
    Superficie hud = escalar_suave(G.surface_hud.get(), d.hud.w, d.hud.h);
    blit(hud.get(), pantalla, d.hud.x, d.hud.y);
}

class RenderContraReferencia : public PruebaConEstado {
protected:
    void SetUp() override {
        PruebaConEstado::SetUp();
        reloj = std::make_unique<RelojFalso>(123457);
        preparar_pantalla_de_prueba();
        G.TILE_SUELO_SURFACE = generar_tile_suelo();
        G.nivel_start_time = 0;
    }
    void TearDown() override {
        PruebaConEstado::TearDown();
        reloj.reset();
    }

    // A level of varied objects: real pictures of every shape and size, bombs,
    // spinning objects, swallowed ones, some on the view's edges.
    void poblar(int mapa) {
        G.MAPW = G.MAPH = mapa;
        for (int i = 0; i < 300; ++i) {
            const int lado = 1 + i % 3;
            const bool bomba = i % 17 == 0;
            const int id = bomba ? ID_BOMBA_CUANTICA : 1 + i % 14;
            auto e = std::make_unique<Entidad>(id, static_cast<int>(azar().entero(-2, mapa)),
                                               static_cast<int>(azar().entero(-2, mapa)), bomba ? 1 : lado,
                                               bomba ? 1 : lado);
            e->x += azar().real(-0.9, 0.9);  // pulled objects lie between tiles
            e->y += azar().real(-0.9, 0.9);
            e->rotando = i % 5 == 0;
            e->vel_rot = azar().real(0.0, 2.2);
            e->viva = i % 11 != 0;
            G.ENTIDADES.push_back(std::move(e));
        }
    }

    // Draws the frame both ways (the same random draws for the rival's ring) and
    // compares the play field and, in fullscreen, the display.
    void comparar(const std::string& que) {
        SCOPED_TRACE(que);
        azar().sembrar(99);
        campo_referencia(G.surface_game.get());
        Superficie esperado = copia(G.surface_game.get());
        azar().sembrar(99);
        dibujar();
        EXPECT_TRUE(mismos_pixeles(G.surface_game.get(), esperado.get())) << "play field";
        if (G.fullscreen) {
            Superficie mostrado = copia(G.screen);
            presentacion_referencia(G.screen);
            EXPECT_TRUE(mismos_pixeles(mostrado.get(), G.screen)) << "display";
        }
    }

    std::unique_ptr<RelojFalso> reloj;
};

TEST_F(RenderContraReferencia, GlifoPorPixelIgualAApilarCirculos) {
    for (double radio : {1.0, 2.0, 3.5, 4.0, 10.9, 37.0, 99.99, 144.0}) {
        Superficie a = crear_superficie_opaca(320, 320), b = crear_superficie_opaca(320, 320);
        for (Superficie* s : {&a, &b})
            for (int y = 0; y < 320; y += 8) rellenar_rect(s->get(), SDL_Rect{0, y, 320, 4}, Color{200, 120, 40});
        dibujar_nucleo(a.get(), 160, 161, radio);
        nucleo_referencia(b.get(), 160, 161, radio);
        EXPECT_TRUE(mismos_pixeles(a.get(), b.get())) << "radius " << radio;
        // Half off the surface: the same clipping.
        dibujar_nucleo(a.get(), 3, 318, radio);
        nucleo_referencia(b.get(), 3, 318, radio);
        EXPECT_TRUE(mismos_pixeles(a.get(), b.get())) << "radius " << radio << " at the corner";
    }
}

TEST_F(RenderContraReferencia, FotogramasEnVentana) {
    poblar(64);
    G.HX = G.HY = 30;
    G.hpx = G.hpy = 30 * TILE_SIZE + 12;
    G.hole_growth = 14.6;
    G.MX = 14.0;
    G.MY = 18.0;
    G.zoom_activo = true;
    G.zoom_factor = 2.0;
    comparar("first frame of a level, zoom 2.0");
    for (int i = 0; i < 37; ++i) {
        G.zoom_factor -= 0.01;
        G.hole_phase += 0.08;
        G.MX += 0.137;
        G.MY -= 0.061;
        reloj->avanzar(33);
    }
    comparar("zoom easing, fractional camera");
    G.zoom_activo = false;
    G.zoom_factor = 1.0;
    G.MX = 3.3;
    G.MY = 2.7;
    G.nivel = 11;  // the floor pulses
    G.modo_juego = MODO_ARCADE;
    G.nemesis = std::make_unique<Nemesis>(800.0, 500.0, 60.0);
    comparar("zoom 1.0, pulsing floor, rival");
    reloj->avanzar(777);
    G.hole_phase += 1.1;
    comparar("same view, later: the spin moves on, the cache is reused");
    G.TILE_SUELO_SURFACE = generar_tile_suelo(Color{40, 60, 140}, Color{70, 100, 200});
    G.nivel = 12;
    comparar("a new level's tile replaces the floor laid out before");
}

TEST_F(RenderContraReferencia, FotogramasEnPantallaCompleta) {
    poblar(48);
    G.hpx = G.hpy = 20 * TILE_SIZE;
    G.MX = 4.5;
    G.MY = 8.25;
    G.zoom_activo = false;
    G.zoom_factor = 1.0;
    Volteos volteos;  // the frames are presented to no window
    for (auto [sw, sh] : {std::pair{1920, 1080}, std::pair{1024, 768}, std::pair{1280, 1024}, std::pair{880, 576},
                          std::pair{700, 900}}) {
        Superficie pantalla = crear_superficie_opaca(sw, sh);
        rellenar(pantalla.get(), Color{9, 99, 199});  // what the last frame left
        G.screen = pantalla.get();
        G.SCREEN_W = sw;
        G.SCREEN_H = sh;
        G.fullscreen = true;
        comparar(std::to_string(sw) + " × " + std::to_string(sh));
        reloj->avanzar(1000);  // the times on the HUD move on: its enlargement is redone
        comparar(std::to_string(sw) + " × " + std::to_string(sh) + ", a second later");
        G.screen = nullptr;
    }
}

}  // namespace
