/*
 * Declares an empty struct and reaches QString through Money.h.
 */
#pragma once
#include "common/db/Money.h"
struct PayStore {};
