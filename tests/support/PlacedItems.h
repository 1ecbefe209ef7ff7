// A print-out's item read by name, so that a name the page lacks fails the test that reads it
// (at the reading line) and reads as an empty item, instead of ending the test program.
#pragma once

#include "common/report/Layout.h"

#include <gtest/gtest.h>

#include <source_location>

namespace kevra::test {

inline const report::PlacedItem &itemNamed(const report::Page &page, const QString &name,
                                           const std::source_location where =
                                               std::source_location::current())
{
    if (const report::PlacedItem *item = page.find(name))
        return *item;
    ADD_FAILURE_AT(where.file_name(), int(where.line()))
        << "the page has no item named " << name.toStdString();
    static const report::PlacedItem none;
    return none;
}

} // namespace kevra::test
