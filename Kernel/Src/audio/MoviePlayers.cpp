#include "MoviePlayers.h"

#include "AviMoviePlayer.h"
#include "NeverDestroyed.h"
#include "VmdMoviePlayer.h"

namespace {

VmdPlayer* gVmdPlayer = nullptr;
AviPlayer* gAviPlayer = nullptr;

// The kernel's own players, made at their first use and kept for the process.
VmdPlayer& KernelVmdPlayer() {
    static NeverDestroyed<VmdMoviePlayer> player;
    return player.Get();
}
AviPlayer& KernelAviPlayer() {
    static NeverDestroyed<AviMoviePlayer> player;
    return player.Get();
}

} // namespace

VmdPlayer* GetVmdPlayer() {
    return gVmdPlayer != nullptr ? gVmdPlayer : &KernelVmdPlayer();
}
void SetVmdPlayer(VmdPlayer* player) {
    gVmdPlayer = player;
}
AviPlayer* GetAviPlayer() {
    return gAviPlayer != nullptr ? gAviPlayer : &KernelAviPlayer();
}
void SetAviPlayer(AviPlayer* player) {
    gAviPlayer = player;
}
