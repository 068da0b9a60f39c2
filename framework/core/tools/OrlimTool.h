#pragma once

// The framework's toolbox, in one include: every part of the OrlimTool namespace.
#include "framework/core/tools/AngleTools.h"
#include "framework/core/tools/AppTools.h"
#include "framework/core/tools/BitTools.h"
#include "framework/core/tools/BoundsTools.h"
#include "framework/core/tools/ComponentTools.h"
#include "framework/core/tools/GeometryTools.h"
#include "framework/core/tools/LayerTools.h"
#include "framework/core/tools/ListTools.h"
#include "framework/core/tools/ObjectTools.h"
#include "framework/core/tools/PickTools.h"
#include "framework/core/tools/ScreenTools.h"
#include "framework/core/tools/TextTools.h"
#include "framework/core/tools/TimeTools.h"
