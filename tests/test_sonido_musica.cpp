// The music stream and the level tracks: the choice of track, the failure report,
// what the stream keeps, and the music switch holding for a new level's track.
#include "audio/musica.h"
#include "platform/rutas.h"
#include "tests/entorno.h"
#include "tests/sonidos_prueba.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

// A 44,100 Hz mono 16-bit WAV file of `muestras` samples, one second unless told:
// silence, or silence after a click of four samples at `chasquido`.
void escribir_wav_silencio(const std::string& ruta, uint32_t muestras = 44100, int16_t chasquido = 0) {
    const uint32_t datos = muestras * 2;
    std::ofstream f(ruta, std::ios::binary);
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xFF)); };
    auto u16 = [&](uint16_t v) { f.put(static_cast<char>(v & 0xFF)); f.put(static_cast<char>(v >> 8)); };
    f.write("RIFF", 4);
    u32(36 + datos);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);           // PCM
    u16(1);           // mono
    u32(44100);
    u32(44100 * 2);   // bytes per second
    u16(2);           // bytes per frame
    u16(16);          // bits per sample
    f.write("data", 4);
    u32(datos);
    for (uint32_t i = 0; i < muestras; ++i) u16(static_cast<uint16_t>(i < 4 ? chasquido : 0));
}

int volumen_musica() { return Mix_VolumeMusic(-1); }

bool sonando() { return Mix_PlayingMusic() == 1 && Mix_PausedMusic() == 0; }
bool en_pausa() { return Mix_PlayingMusic() == 1 && Mix_PausedMusic() == 1; }

// Two playable tracks, laid beside the test program where resource_path looks,
// under names of this process alone.
class PistaDeMusica : public PruebaConEstado {
protected:
    void SetUp() override {
        PruebaConEstado::SetUp();
        const std::string pid = std::to_string(getpid());
        pista_a = "prueba_sonido_a_" + pid + ".wav";
        pista_b = "prueba_sonido_b_" + pid + ".wav";
        escribir_wav_silencio(resource_path(pista_a));
        escribir_wav_silencio(resource_path(pista_b));
    }
    void TearDown() override {
        Mix_HaltMusic();
        PruebaConEstado::TearDown();
        std::remove(resource_path(pista_a).c_str());
        std::remove(resource_path(pista_b).c_str());
    }
    std::string pista_a, pista_b;
};

const std::string FALLO = "[ERROR] No se pudo cargar la música: ";

}  // namespace

// --- the choice of track ------------------------------------------------------

TEST(MusicaNivel, TemaPorNivelEsElMayorDivisor) {
    // Levels 1 to 30, by track.
    const std::vector<std::pair<int, std::vector<int>>> tabla = {
        {1, {1, 17, 19, 23, 29}},           {2, {2}},
        {3, {3, 6, 9, 18, 27}},             {4, {4, 8, 12, 16, 24}},
        {5, {5, 10, 15, 20, 25, 30}},       {7, {7, 14, 21, 28}},
        {11, {11, 22}},                     {13, {13, 26}},
    };
    int cubiertos = 0;
    for (const auto& [tema, niveles] : tabla)
        for (int nivel : niveles) {
            EXPECT_EQ(tema_para_nivel(nivel), tema) << "level " << nivel;
            ++cubiertos;
        }
    EXPECT_EQ(cubiertos, 30);

    struct Caso { int nivel, tema; };
    for (Caso c : {Caso{35, 7}, Caso{60, 5}, Caso{1001, 13}, Caso{2310, 11}, Caso{65536, 4}, Caso{81, 3},
                   Caso{10007, 1}, Caso{1 << 30, 4}, Caso{0, 13}, Caso{-6, 3}, Caso{-1, 1}})
        EXPECT_EQ(tema_para_nivel(c.nivel), c.tema) << "level " << c.nivel;
}

TEST(MusicaNivel, DosNivelesSeguidosNuncaCompartenPista) {
    for (int nivel = 1; nivel < 2000; ++nivel)
        ASSERT_NE(tema_para_nivel(nivel), tema_para_nivel(nivel + 1)) << "levels " << nivel << ", " << nivel + 1;
}

TEST(MusicaNivel, NombreDeLaPistaSinCerosDelante) {
    EXPECT_EQ(nombre_pista_para_nivel(1), "tema1.mp3");
    EXPECT_EQ(nombre_pista_para_nivel(7), "tema7.mp3");
    EXPECT_EQ(nombre_pista_para_nivel(26), "tema13.mp3");
    EXPECT_EQ(nombre_pista_para_nivel(22), "tema11.mp3");
}

// --- the stream's controls ----------------------------------------------------

TEST_F(PistaDeMusica, CargarFallidoLanzaYConservaLaPista) {
    cargar_musica(pista_a);
    Mix_Music* antes = G.pista.get();
    ASSERT_NE(antes, nullptr);
    reproducir_musica_en_bucle();

    EXPECT_THROW(cargar_musica("no_existe_musica_portada.mp3"), ErrorMedios);
    EXPECT_EQ(G.pista.get(), antes);
    EXPECT_TRUE(sonando());
}

TEST_F(PistaDeMusica, CargarOtraSustituyeYReproducirSubeElVolumen) {
    cargar_musica(pista_a);
    Mix_Music* a = G.pista.get();
    cargar_musica(pista_b);
    EXPECT_NE(G.pista.get(), a);

    Mix_VolumeMusic(20);
    reproducir_musica_en_bucle();
    EXPECT_TRUE(sonando());
    EXPECT_EQ(volumen_musica(), MIX_MAX_VOLUME);

    pausar_musica();
    EXPECT_TRUE(en_pausa());
    reanudar_musica();
    EXPECT_TRUE(sonando());
    detener_musica();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

// --- a level's track ------------------------------------------------------------

// A track that will not load is reported on standard output in two lines: the
// file's name, then the mixer's own reason for that file (what it says when asked
// to open it as music); the stream goes on with the previous track, as it was.
TEST_F(PistaDeMusica, PistaQueNoCargaSeInformaYLaAnteriorSigueComoEstaba) {
    const std::string rota = "prueba_sonido_vacia_" + std::to_string(getpid()) + ".mp3";
    std::ofstream(resource_path(rota), std::ios::binary).flush();  // an empty file: no track in it
    struct Caso { std::string archivo; bool pausada; };
    for (const Caso& c : {Caso{"tema_que_no_esta.mp3", false}, Caso{"tema_que_no_esta.mp3", true},
                          Caso{rota, false}}) {
        SCOPED_TRACE(c.archivo + (c.pausada ? ", paused" : ", playing"));
        Mix_Music* intento = Mix_LoadMUS(resource_path(c.archivo).c_str());
        ASSERT_EQ(intento, nullptr) << "the mixer opens " << c.archivo;
        const std::string motivo = Mix_GetError();
        ASSERT_FALSE(motivo.empty());

        iniciar_pista_de_nivel(pista_a);
        Mix_Music* anterior = G.pista.get();
        ASSERT_TRUE(sonando());
        if (c.pausada) pausar_musica();
        Mix_VolumeMusic(40);
        SDL_ClearError();

        testing::internal::CaptureStdout();
        iniciar_pista_de_nivel(c.archivo);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), FALLO + c.archivo + "\n" + motivo + "\n");

        // The stream goes on with the previous track, as it was, at its volume.
        EXPECT_EQ(G.pista.get(), anterior);
        EXPECT_TRUE(c.pausada ? en_pausa() : sonando());
        EXPECT_EQ(volumen_musica(), 40);
    }
    std::remove(resource_path(rota).c_str());
}

TEST_F(PistaDeMusica, NivelConPistaAusenteInformaConElNombreDesnudo) {
    // Assets looked for in a directory that does not exist: the level's track is
    // missing, and the report names it without the directory.
    costuras().ruta_recurso = [](const std::string& nombre) { return "/no/existe/glotovor/" + nombre; };
    testing::internal::CaptureStdout();
    reproducir_musica_para_nivel(7);
    const std::string salida = testing::internal::GetCapturedStdout();
    costuras().ruta_recurso = nullptr;
    const std::string primera = salida.substr(0, salida.find('\n'));
    EXPECT_EQ(primera, FALLO + "tema7.mp3");
    EXPECT_EQ(primera.find('/'), std::string::npos) << "no directory in the name";
}

TEST_F(PistaDeMusica, LaPistaDeNivelDaVueltasSinFin) {
    // A 50 ms track (2,205 frames) that starts with a click. The mixer's own output
    // is recorded for ten rounds of the track: each time the track starts over, its
    // click comes through again, so at least nine clicks (the recording may start
    // up to a block after the track), and the track still plays. A track played once
    // clicks once and leaves silence behind.
    const std::string corta = "prueba_sonido_corta_" + std::to_string(getpid()) + ".wav";
    escribir_wav_silencio(resource_path(corta), 2205, 20000);
    Mix_HaltChannel(-1);
    int chasquidos = 0;
    {
        OidoDeMezcla oido(10 * 2205);
        iniciar_pista_de_nivel(corta);
        ASSERT_TRUE(oido.esperar_lleno()) << "the mixer stalled";
        EXPECT_TRUE(sonando()) << "the track still plays after ten rounds";
        const std::vector<int16_t>& m = oido.muestras();
        bool alto = false;
        for (size_t k = 0; k < m.size(); k += 2) {  // the left sample of each frame
            chasquidos += m[k] >= 10000 && !alto;
            alto = m[k] >= 10000;
        }
    }
    EXPECT_GE(chasquidos, 9);
    Mix_HaltMusic();
    G.pista.reset();
    std::remove(resource_path(corta).c_str());
}

TEST_F(PistaDeMusica, PistaNuevaSuenaAPlenoVolumenYQuitaLaPausa) {
    ASSERT_TRUE(G.musica) << "the music switch starts on";
    iniciar_pista_de_nivel(pista_a);
    pausar_musica();
    Mix_VolumeMusic(10);

    testing::internal::CaptureStdout();
    iniciar_pista_de_nivel(pista_b);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    EXPECT_TRUE(sonando());
    EXPECT_EQ(volumen_musica(), MIX_MAX_VOLUME);
}

TEST_F(PistaDeMusica, ConLaMusicaApagadaLaPistaNuevaEmpiezaEnPausa) {
    // The player switched the music off with M during the previous level.
    iniciar_pista_de_nivel(pista_a);
    G.musica = false;
    pausar_musica();

    iniciar_pista_de_nivel(pista_b);
    EXPECT_TRUE(en_pausa()) << "the switch reads off, so nothing may be heard";
    EXPECT_FALSE(G.musica) << "the switch itself is the player's";
    EXPECT_EQ(volumen_musica(), MIX_MAX_VOLUME);

    // The next press of M turns it on and the new track is heard.
    G.musica = true;
    reanudar_musica();
    EXPECT_TRUE(sonando());
}

TEST_F(PistaDeMusica, NivelConLasPistasDelJuego) {
    // The build lays the level tracks beside the program.
    testing::internal::CaptureStdout();
    reproducir_musica_para_nivel(1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_NE(G.pista.get(), nullptr);
    EXPECT_TRUE(sonando());
}
