#pragma once

namespace ombrevale {

class Room;

/// Brings the room to the stored progress: what is done looks done, and what can be tapped now has its ring. It stores
/// nothing, and may be applied to a room that already shows some of it.
void restoreProgress(Room& room);

} // namespace ombrevale
