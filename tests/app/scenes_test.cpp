#include "app/scenes.h"
