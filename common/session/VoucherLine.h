// VoucherLine: one posting line of a document as its line grid hands it to the save checks and
// the stores (account, its name, a description, one or two amounts), with nothing of the grid
// left in it.
#pragma once

#include "common/db/Money.h"

#include <QString>

#include <optional>

namespace kevra {

// One stored line, read from the columns the screen has (absent columns stay empty).
struct VoucherLine {
    int row = -1;
    qint64 accCode = 0;
    QString accName;
    QString desc;
    std::optional<Money> debit;
    std::optional<Money> credit;
    qint64 serial = 0; // the stored posting's Serial when the line was loaded; 0 for a typed line
};

} // namespace kevra
