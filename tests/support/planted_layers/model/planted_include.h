// A renderer file that reaches up into the pages: the layer check must refuse it.
#pragma once

#include "pages/planted_page.h"
