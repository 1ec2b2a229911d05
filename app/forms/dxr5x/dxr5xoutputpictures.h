#pragma once

// The Output page's pictures are the kit's.

#include "outputpictures.h"
