/*
 * Declares an empty struct and brings in QString from QtCore.
 */
#pragma once
#include <QtCore/QString>
struct Money {};
