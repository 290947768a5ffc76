/*
 * Turns a chest-room kind into fixed text, with "Unknown" for values outside the enum.
 */
#include "meta/ChestReward.h"

const char* ToText(ChestRoomKind kind) {
    switch (kind) {
        case ChestRoomKind::Player: return "Player";
        case ChestRoomKind::Presenter: return "Presenter";
        case ChestRoomKind::Cash: return "Cash";
    }
    return "Unknown";
}
