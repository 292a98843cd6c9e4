// Pure decisions of the settings dialog: which controls are enabled, what the lists offer,
// and how a control's raw value becomes a setting.
#pragma once

#include <windows.h>

// Rule M: the margin box.
bool MarginEnabled(int nShapeKind, bool bLayeredAvailable, int nLayeredMode);
// Rule S: the smoothing box.
bool SmoothingEnabled(int nNoSmoothing, bool bLayeredAvailable, int nLayeredMode);
// Rule T: the opacity trackbar and its percent label.
bool AlphaEnabled(bool bLayeredAvailable, int nLayeredMode);
// Rule U: the decimals list and its label.
bool DecimalsEnabled(int nMeasureKind);

// How many items the decimals list offers for a unit: five for radians, none for degrees-minutes.
int DecimalItemCount(int nMeasureKind);
// The decimals a unit stores for list index s; an index the unit does not offer falls back to
// that unit's default.
int DecimalFromIndex(int nMeasureKind, UINT s);
// The unit chosen at list index i of the unit list; anything else is degrees.
int MeasureKindFromIndex(LRESULT i);

int ShapeOfButton(int nId);
int ShapeButtonOf(int nShapeKind);

// Trackbar position to opacity, and opacity to the label's whole percent.
int AlphaFromPosition(LRESULT lPos);
int AlphaPercent(int nAlpha);
