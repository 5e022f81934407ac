#pragma once

#include "game/View.h"

namespace game {

/// A row of the company's table: one environment, or the sum of them all.
class SingleCompanyStatusPerEnviro : public View {
public:
    void updateAppearance(int stands, std::int64_t itemsSold, Gold income, Gold expenses) const;
};

/// The page of the quest book that sums up the company.
class CompanyStatusManager : public View {
public:
    void reinitCompanyStatusManager() const;
};

} // namespace game
