// The host's answers to the "Platform_" device and application queries, from its profile and the
// device identity. Mail and application hand-off are answered, never carried out.
#pragma once

namespace host {

class Host;

void AddPlatformOperations(Host& host);

}  // namespace host
