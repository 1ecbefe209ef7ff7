// A header of the screens that an engine header includes.
#pragma once
#include <QtWidgets/QWidget>
struct RowSource {};
