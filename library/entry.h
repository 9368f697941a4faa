#pragma once

#include "engine/application.h"

// What libombrevale.so offers a host.

/// The start hook: call it once the engine exists, and launch what it returns. The application lives until the process
/// ends or the hook is called again.
extern "C" ombrevale::Application* ombrevale_start();

namespace ombrevale {

/// The native methods of the host's `AppActivity`. The library also exports them with C linkage under their JNI names.
/// They may be called from any thread and with no engine running; their effect comes at the start of the next step.

/// A rewarded video was watched to its end.
void callSetRewardedVideoCompleted();
/// Ends the engine, and with it the process.
void callBackOnKeyBack();
/// Does nothing; the host calls it all the same.
void callScaleMyView();

} // namespace ombrevale
