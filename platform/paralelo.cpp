#include "platform/paralelo.h"

#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Enough to cut a frame's scaling to a fraction; more threads would mostly wait on
// memory.
constexpr int HILOS_MAXIMOS = 4;

// The kept threads: each sleeps until a round of work is posted, takes ranges until
// none is left, and sleeps again. They are told to stop and joined when the
// program's statics are destroyed.
class Obreros {
public:
    Obreros() {
        const int extra = hilos_para(procesadores_permitidos()) - 1;
        for (int i = 0; i < extra; ++i) hilos_.emplace_back([this] { trabajar(); });
    }
    ~Obreros() {
        {
            std::lock_guard<std::mutex> l(m_);
            fin_ = true;
        }
        hay_trabajo_.notify_all();
        for (std::thread& h : hilos_) h.join();
    }
    Obreros(const Obreros&) = delete;
    Obreros& operator=(const Obreros&) = delete;

    int hilos() const { return static_cast<int>(hilos_.size()) + 1; }

    void repartir(int n, int partes, const std::function<void(int, int)>& parte) {
        std::unique_lock<std::mutex> l(m_);
        parte_ = &parte;
        n_ = n;
        partes_ = partes;
        siguiente_ = 0;
        pendientes_ = partes;
        ++ronda_;
        l.unlock();
        hay_trabajo_.notify_all();
        l.lock();
        tomar_partes(l);
        terminado_.wait(l, [this] { return pendientes_ == 0; });
        parte_ = nullptr;
    }

private:
    // Runs ranges of the current round until none is left; called with the lock
    // held, which it drops around each range.
    void tomar_partes(std::unique_lock<std::mutex>& l) {
        while (parte_ && siguiente_ < partes_) {
            const int k = siguiente_++;
            const int desde = static_cast<int>(int64_t{n_} * k / partes_);
            const int hasta = static_cast<int>(int64_t{n_} * (k + 1) / partes_);
            const std::function<void(int, int)>& parte = *parte_;
            l.unlock();
            parte(desde, hasta);
            l.lock();
            if (--pendientes_ == 0) terminado_.notify_all();
        }
    }

    void trabajar() {
        std::unique_lock<std::mutex> l(m_);
        // Every round posted since the pool was made is this thread's to join, the
        // first included, though it may be posted before the thread gets here.
        uint64_t vista = 0;
        for (;;) {
            hay_trabajo_.wait(l, [&] { return fin_ || ronda_ != vista; });
            if (fin_) return;
            vista = ronda_;
            tomar_partes(l);
        }
    }

    std::mutex m_;
    std::condition_variable hay_trabajo_, terminado_;
    std::vector<std::thread> hilos_;
    const std::function<void(int, int)>* parte_ = nullptr;
    int n_ = 0, partes_ = 0, siguiente_ = 0, pendientes_ = 0;
    uint64_t ronda_ = 0;
    bool fin_ = false;
};

Obreros& obreros() {
    static Obreros o;
    return o;
}

}  // namespace

int procesadores_permitidos() {
    cpu_set_t permitidos;
    CPU_ZERO(&permitidos);
    if (sched_getaffinity(0, sizeof permitidos, &permitidos) != 0) return 1;
    return CPU_COUNT(&permitidos);
}

int hilos_para(int procesadores) { return std::clamp(procesadores, 1, HILOS_MAXIMOS); }

int hilos_disponibles() { return obreros().hilos(); }

void por_partes(int n, int partes, const std::function<void(int, int)>& parte) {
    if (n <= 0) return;
    partes = std::clamp(partes, 1, n);
    if (partes == 1 || hilos_disponibles() == 1) {
        parte(0, n);
        return;
    }
    obreros().repartir(n, partes, parte);
}
