// Names for the kinds the settings and the gauge keep as numbers; the numbers are the stored ones.
#pragma once

enum MeasureKind {
    kMeasureDegrees = 0,
    kMeasureDegreesMinutes = 1,
    kMeasureRadians = 2,
    kMeasurePercent = 3,
    kMeasureGradient = 4,
};

enum LayeredMode {
    kLayeredOpaque = 0,
    kLayeredTranslucent = 1,
    kLayeredKeyed = 2,           // the background colour is transparent
};

enum Smoothing {
    kSmoothingOn = 0,
    kSmoothingOff = 1,
    kSmoothingUnavailable = 2,   // no GDI+ for the whole run
};

enum DragMode {
    kDragNone = 0,
    kDragRotate = 1,
    kDragResize = 2,
    kDragMove = 3,
};
