// The marker that makes a member of an event one of its parameters. An event type lists its marked
// members once, in a static `Fields` tuple, and its parameters are read from that list (see
// dynamic_analytics_event.h); members that are not listed are not sent.
//
//     class ClickEvent final : public brenvik::DynamicAnalyticsEvent<ClickEvent> {
//       public:
//         std::string Button;
//         std::string EventName() const override { return "track_click"; }
//         static constexpr auto Fields =
//             std::tuple{BRENVIK_ANALYTICS_PARAMETER(ClickEvent, Button, "button")};
//     };
//
// A marker may leave its name empty; the parameter is then named as the member is.
#pragma once

#include <string_view>

namespace brenvik {

/// One marked member: the parameter's name, the member's own name, and the data member or const
/// member function (a read-only property) whose value is sent.
template <class Accessor>
struct AnalyticsParameterAttribute {
    /// The parameter's name; empty to use the member's own name.
    std::string_view Name;
    /// The member's name as declared.
    std::string_view MemberName;
    /// Pointer to the data member or to the const member function.
    Accessor Member;

    /// The key the value is sent under.
    constexpr std::string_view Key() const { return Name.empty() ? MemberName : Name; }
};

/// Lets `AnalyticsParameterAttribute{name, memberName, &Event::member}` deduce the pointer's type.
template <class Accessor>
AnalyticsParameterAttribute(std::string_view, std::string_view, Accessor)
    -> AnalyticsParameterAttribute<Accessor>;

}  // namespace brenvik

/// Marks `member` of `Event` as the parameter `name` ("" for the member's own name), taking the
/// member's own name from the declaration so it is written once.
#define BRENVIK_ANALYTICS_PARAMETER(Event, member, name) \
    ::brenvik::AnalyticsParameterAttribute {             \
        name, #member, &Event::member                    \
    }
