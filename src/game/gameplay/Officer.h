#pragma once

#include "game/View.h"

namespace game {

/// The clerk behind a counter.
class Officer : public View {
public:
    // Heads 1 to 5 are those of the office's departments.
    static constexpr int ID_HEAD_BANK = 6;
    static constexpr int ID_HEAD_GOVERNMENT = 7;

    void setProperties(int idHead, std::string_view caption)
    {
        child("officer_mc").child("head_mc").gotoFrame(idHead);
        setText("categoryName_txt", caption);
    }
};

} // namespace game
