// The base of the puzzle pieces that answer only in their own view.
#pragma once

#include <optional>
#include <string>

#include "platform/component.h"

class ViewComponent : public Component {
public:
    std::optional<std::string> nowPosition;  // the view it answers in; empty is the room overview

    void OnCreated() override;

protected:
    // The current position is this piece's own.
    bool InItsView() const;
    // The item selected in the inventory is `item`.
    static bool Holding(const std::string& item);
};
