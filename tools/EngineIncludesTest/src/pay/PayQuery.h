/*
 * Derives an empty struct from RowSource, whose header includes QWidget.
 */
#pragma once
#include "common/db/Money.h"
#include "pay/RowSource.h"
struct PayRows : RowSource {};
