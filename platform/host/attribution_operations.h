// The host side of the two install-attribution SDKs: it takes their calls, answers their
// identifiers from the device identity, and shows their app token, event and push tokens and
// developer key only redacted.
#pragma once

namespace host {

class Host;

void AddAttributionOperations(Host& host);

}  // namespace host
