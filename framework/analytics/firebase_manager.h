// The one start of the Firebase core that analytics, the crash log and remote configuration share:
// it checks that the suite is there and that its dependencies resolve, and creates the default app.
#pragma once

#include "platform/engine/async/task.h"

namespace brenvik {

class FirebaseManager {
  public:
    /// The core start, made on the first call and handed to every caller: logs
    /// "FirebaseManager: InitializeImpl"; fails with "Cannot find Firebase.FirebaseApp" when the
    /// suite is not there (logged as an error too, since no caller reports it); otherwise awaits
    /// the dependency check, logs "FirebaseManager: CheckAndFixDependenciesAsync result = " with its
    /// status, and completes with true for "Available" (after creating the default app) or, after
    /// the error "Could not resolve all Firebase dependencies", with false.
    static engine::Task<bool> Initialize();

    /// Forgets the start, so the next Initialize starts afresh (tests, and a new suite).
    static void Reset();

  private:
    static engine::Task<bool> InitializeImpl();
};

}  // namespace brenvik
