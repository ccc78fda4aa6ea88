// field/actors.h: the actor slots and per-actor arrays live in party/actors.h.
#pragma once
#include "party/actors.h"
