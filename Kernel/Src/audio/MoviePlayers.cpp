#include "MoviePlayers.h"

namespace {

VmdPlayer* gVmdPlayer = nullptr;
AviPlayer* gAviPlayer = nullptr;

} // namespace

VmdPlayer* GetVmdPlayer() {
    return gVmdPlayer;
}
void SetVmdPlayer(VmdPlayer* player) {
    gVmdPlayer = player;
}
AviPlayer* GetAviPlayer() {
    return gAviPlayer;
}
void SetAviPlayer(AviPlayer* player) {
    gAviPlayer = player;
}
