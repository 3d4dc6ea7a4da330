// Everything needed to draw: bitmaps, pens, brushes, fonts, the device context and its scopes.
#pragma once

#include <veladraw/platform/bitmap.h>
#include <veladraw/platform/dc.h>
#include <veladraw/platform/dc_scopes.h>
#include <veladraw/platform/gdi_objects.h>
#include <veladraw/platform/image_list.h>
#include <veladraw/platform/types.h>
