// Stand-in behaviour of the adversaries until their own code lands: the records
// are built with their constructors' fields and do nothing each frame.
#include "actors/cuadricoptero.h"
#include "actors/mensaje_flotante.h"
#include "actors/monigote.h"
#include "actors/nemesis.h"

Nemesis::Nemesis(double x_, double y_, double radio_inicial) : x(x_), y(y_), radio(radio_inicial) {}
Entidad* Nemesis::buscar_objetivo(const Entidades&) const { return nullptr; }
void Nemesis::actualizar(Entidades&) {}
// Growth per object eaten, by level: 0.5 px up to level 30, 1.0 up to level 60, then 2.0. Level 45
// gives 1.0.
double crecimiento_nemesis_por_objeto(int nivel) { return nivel <= 30 ? 0.5 : nivel <= 60 ? 1.0 : 2.0; }

Monigote::Monigote(double x_, double y_, double dx_, double dy_, int bombas)
    : x(x_), y(y_), dx(dx_), dy(dy_), bombas_a_colocar(bombas) {}
void Monigote::update() {}

// The header declares radio before x, so x reads radio's default of 120. The drone starts 120 px
// right of the hole, matching angulo 0.
Cuadricoptero::Cuadricoptero(double hpx, double hpy) : x(hpx + radio), y(hpy) {}
void Cuadricoptero::orbitar_nemesis(Nemesis&) {}
void Cuadricoptero::update(double, double) {}
void Cuadricoptero::dibujar(SDL_Surface*, double, double, double) const {}

// No font is opened here. dibujar draws nothing, so it needs none.
MensajeFlotante::MensajeFlotante(std::string texto_, double x_, double y_, Color color_)
    : texto(std::move(texto_)), x(x_), y(y_), color(color_) {}
// The notice ends on its 41st update, by which point it has risen 49.2 px.
void MensajeFlotante::actualizar() {
    ++tiempo;
    y -= 1.2;
    if (tiempo > 40) vivo = false;
}
void MensajeFlotante::dibujar(SDL_Surface*) const {}
