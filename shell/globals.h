#pragma once

#include "engine/audio_device.h"

// The little that scenes hand to one another. None of it is saved.

namespace ombrevale {

/// The view is longer than 4:3, so scenes are squeezed along its long axis (see `screen.h`).
inline bool isPhone = false;
inline float phoneScale = 1;
/// The band that the squeeze uncovers at each end of the long axis.
inline float phonePosChange = 0;

/// The one sound switch, for music and effects alike: 1 is on.
inline int Music = 1;
inline constexpr float musicVolume = 0.1f;
/// The effect that `playSFX` started last.
inline EffectId SFX = 0;

inline bool isMainscreenOpn = false;
inline bool isRateUsPopupOpn = false;

// Which of several room objects the next task repairs. The hub writes these before it opens the task.
inline int whichChairRepair = 0;     ///< 0 or 1
inline int whichJummarRepair = 0;    ///< 0 to 3
inline int whichWallCrackRepair = 0; ///< 1 or 2

} // namespace ombrevale
