// The course's window icon: an invented emblem (a motor's end face) instead of the toolkit's logo.
#pragma once

#include <QIcon>

namespace sc {

QIcon courseIcon();

} // namespace sc
