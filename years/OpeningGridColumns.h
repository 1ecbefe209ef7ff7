// OpeningGridColumns: the columns of the opening-balance entry grid (account code, name,
// description, and Debit and Credit with one side per line).
#pragma once

#include "common/ui/VoucherLineModel.h"

#include <QList>

namespace kevra::years {

QList<ui::LineColumn> OpeningBalanceColumns();

} // namespace kevra::years
