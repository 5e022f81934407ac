#pragma once

#include "game/Types.h"

#include <array>

namespace game {

/// What the bank's clerk says: a greeting, a line for each of the four services, and thanks.
struct DatabaseBankService {
    static constexpr int ID_MESSAGE_WELCOME = 0;
    static constexpr int ID_MESSAGE_THANK_YOU = 5;

    static constexpr std::array<std::string_view, 6> messages{
        "Welcome, Sir.\nWhat can I do for you?", "Insert the amount you wanna save, sir...",
        "How much do you want to withdraw?",     "Please choose the package..",
        "Welcome, wanna pay your debt...?",      "Thank you !\nAnything else..?",
    };

    static constexpr std::string_view getServiceMessage(int idMessage) { return rowOf(messages, idMessage + 1); }
};

/// The loans. They bear no interest.
struct DatabaseBankLendService {
    static constexpr int count = 4;

    struct Row {
        Gold lent;
        Gold assetsRequired;
    };

    static constexpr std::array<Row, count> rows{{{10000, 5000}, {25000, 10000}, {50000, 20000}, {100000, 30000}}};

    static constexpr Gold getLendAmount(int idPackage) { return rowOf(rows, idPackage).lent; }
    static constexpr Gold getCompanyAssetsValueRequired(int idPackage) { return rowOf(rows, idPackage).assetsRequired; }
};

} // namespace game
