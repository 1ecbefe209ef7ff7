// Makes a master-data dialog of a given class on a session: the table-driven dialog tests list
// their dialogs as makers.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>

namespace kevra {
class Session;
}

namespace kevra::test {

using Make = std::function<std::unique_ptr<QDialog>(Session &)>;

template <class Dialog>
Make make()
{
    return [](Session &s) -> std::unique_ptr<QDialog> { return std::make_unique<Dialog>(s); };
}

} // namespace kevra::test
