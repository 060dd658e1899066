/*
 * Keeps one process-wide implementation of the platform queries and forwards the static calls to
 * it. Initialize or Install fills the slot, destroying what was there before, and Reset empties
 * it. While the slot is empty a query throws std::logic_error, except the tracking-authorisation
 * request, which answers by itself. The slot has no lock, so filling or emptying it must not
 * overlap with a query on another thread.
 */
#include "framework/native/platform.h"

#include <stdexcept>

#include "framework/native/platform_impl_native.h"

namespace brenvik {

namespace {

// Returns the owning pointer by reference so that Install can replace it and Reset can empty it.
// As a local static it is built on first use, which makes it ready even for a call made while
// other globals are still being constructed.
std::unique_ptr<IPlatformImpl>& Installed() {
    static std::unique_ptr<IPlatformImpl> impl;
    return impl;
}

// The reference dies with the next Install or Reset, so callers here use it within one expression
// and do not store it.
IPlatformImpl& Impl() {
    if (!Installed()) {
        throw std::logic_error("The platform queries are not initialised");
    }
    return *Installed();
}

}  // namespace

// A null bridge makes the PlatformImplNative constructor throw before Install is entered, so the
// implementation already in place stays.
void Platform::Initialize(std::shared_ptr<IMessageBridge> bridge) {
    Install(std::make_unique<PlatformImplNative>(std::move(bridge)));
}

// A null `impl` is accepted and leaves the slot empty, the same state as after Reset.
void Platform::Install(std::unique_ptr<IPlatformImpl> impl) {
    Installed() = std::move(impl);
}

void Platform::Reset() {
    Installed().reset();
}

bool Platform::IsApplicationInstalled(const std::string& applicationId) {
    return Impl().IsApplicationInstalled(applicationId);
}
bool Platform::OpenApplication(const std::string& applicationId) {
    return Impl().OpenApplication(applicationId);
}
std::string Platform::GetApplicationId() {
    return Impl().GetApplicationId();
}
std::string Platform::GetApplicationName() {
    return Impl().GetApplicationName();
}
std::string Platform::GetVersionName() {
    return Impl().GetVersionName();
}
std::string Platform::GetVersionCode() {
    return Impl().GetVersionCode();
}
std::vector<std::string> Platform::GetApplicationSignatures(const std::string& algorithm) {
    return Impl().GetApplicationSignatures(algorithm);
}
std::string Platform::GetSha1Signature() {
    return Impl().GetSha1Signature();
}
bool Platform::IsInstantApp() {
    return Impl().IsInstantApp();
}
bool Platform::IsTablet() {
    return Impl().IsTablet();
}
float Platform::GetDensity() {
    return Impl().GetDensity();
}
PixelSize Platform::GetViewSize() {
    return Impl().GetViewSize();
}
PixelSize Platform::GetScreenSize() {
    return Impl().GetScreenSize();
}
engine::Task<std::string> Platform::GetDeviceId() {
    return Impl().GetDeviceId();
}
bool Platform::SendMail(const std::string& recipient, const std::string& subject, const std::string& body) {
    return Impl().SendMail(recipient, subject, body);
}
engine::Task<bool> Platform::TestConnection(const std::string& hostName, float timeOut) {
    return Impl().TestConnection(hostName, timeOut);
}
engine::Task<InstallReferrer> Platform::GetInstallReferrer() {
    return Impl().GetInstallReferrer();
}
engine::Task<AuthorizationStatus> Platform::RequestTrackingAuthorization() {
    // Needs no host and no installed implementation: it asks nothing of anyone.
    if (!Installed()) {
        return engine::Task<AuthorizationStatus>::FromResult(AuthorizationStatus::Other);
    }
    return Impl().RequestTrackingAuthorization();
}

}  // namespace brenvik
