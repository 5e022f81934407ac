#pragma once

#include "game/View.h"

namespace game {

class Stand;

/// One stand's row: its picture, and how each of its goods sold on the last day closed.
class SingleStandDataForGoodsSellingReport : public View {
public:
    void updateAppearance(const Stand& stand) const;
};

/// The goods report, one environment at a time.
class Report_GoodsSelling : public View {
private:
    void init() override;
    void browse(int step);
    void updateAppearance() const;

    int idEnviro = 1;
};

} // namespace game
