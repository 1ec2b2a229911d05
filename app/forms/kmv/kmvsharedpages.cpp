/*
 * Fills the models that the shared sensor and switch pages read: the function tables, the fixed
 * geometry of the block picture and the condition list. Pictures are passed as the Add functions
 * themselves, so each page fills its own image list. The fieldbus models override the panel sizes
 * and widths and add a coloured selector.
 */
#include "kmvsharedpages.h"

#include "kmvpictures.h"
#include "qt/wincolor.h"

TSensorPageModel KMVSensorPageModel(const TKMVFormModel& model)
{
    // The 7 matches the seven entries of each function table below.
    TSensorPageModel m(1, 2, 7);
    m.functionNames = {"none",           "kmv_preset",           "kmv_min_max_init",    "kmv_get_data_hold",
                       "kmv_start_mess", "kmv_teach_in_limit_1", "kmv_teach_in_limit_2"};
    // This table runs parallel to functionNames, so kmv_teach_in_limit_1 has the value 10. Both
    // follow the picture order of AddKMVSensorFunctionPictures.
    m.functionValues = {0, 4, 5, 6, 7, 10, 11};
    m.functionPictures = AddKMVSensorFunctionPictures;
    m.functionMarkerUntilShown = true;
    TSensorPageLayout& l = m.layout;
    l.groupBox = {10, 6, 532, 260};
    l.image = {2, 15, 528, 243};
    l.timeImage = {212, 81, 215, 105};
    l.enabledImage = {5, 125};
    l.enabledImageLabel = {4, 110};
    l.inversion = {20, 35};
    // Wide enough for the caption in every language.
    l.inversionCaption = 62;
    l.modeLabel = {108, 39};
    l.functionLabel = {452, 39};
    l.time = {QPoint(206, 63), QPoint(206, 176), QPoint(322, 63), QPoint(322, 176)};
    // The lower captions wider than the design's, for the longer texts; they stand clear of each other.
    l.timeLabel = {QRect(188, 39, 130, 15), QRect(173, 212, 160, 15), QRect(335, 39, 110, 15),
                   QRect(352, 212, 170, 15)};
    l.timeUnit = {QPoint(293, 75), QPoint(293, 188), QPoint(409, 75), QPoint(409, 188)};
    l.arrowTop = {95, 163, 95, 163};
    TSensorLogicStyle& logic = m.logic;
    logic.firstOffset = -5;
    logic.widths = {45, 69, 225, 69};
    logic.above = 75;
    logic.below = 75;
    logic.namedOutput = true;
    // The fieldbus models move the panels 4 pixels left, enlarge them to 68 × 46 and replace the
    // widths set above with 73 in place of 69.
    if (model.Fieldbus()) {
        l.modePanel = {109, 110, 68, 46};
        l.functionPanel = {453, 110, 68, 46};
        l.selector = {22, 2, 44, 42};
        logic.join = 23;
        logic.widths = {45, 73, 225, 73};
        m.selectorColour = plat::WinColor(model.fieldbusColour);
    } else {
        l.modePanel = {113, 110, 64, 44};
        l.functionPanel = {457, 110, 64, 44};
    }
    return m;
}

TSwitchPageModel KMVSwitchPageModel(const TKMVFormModel& model, std::function<int(int limit)> limitSwitchMode)
{
    // In the conditions below, the error conditions' numbers 8 to 11 are the positions of the four
    // error pictures in AddKMVSwitchConditionPictures.
    TSwitchPageModel m;
    // The pictures of conditions 1 to 4 follow the limit's switching mode (0, 1).
    m.conditions = {
        {"limit_1_hit", 4, 0, 0, {2, 0}},       {"limit_1_not_hit", 8, 1, 0, {3, 1}}, {"limit_2_hit", 64, 2, 1, {4, 6}},
        {"limit_2_not_hit", 128, 3, 1, {5, 7}}, {"meas_area_err_true", 16, 8},        {"meas_area_err_false", 32, 9},
        {"meas_val_err_true", 1024, 10},        {"meas_val_err_false", 2048, 11},
    };
    m.pictures = AddKMVSwitchConditionPictures;
    m.pulseDelay = false;
    m.tabCaptionKey = "switch";
    m.legend = {8, 45, 45, 246};
    m.listButtonPerCondition = true;
    // The page calls this back later to choose a limit's picture, so it must stay valid while the
    // page exists.
    m.limitSwitchMode = std::move(limitSwitchMode);
    // Without a fieldbus, the list keeps the page's own height, width and colour.
    if (model.Fieldbus()) {
        m.listHeight = 129;
        m.listExtraWidth = 4;
        m.listColour = plat::WinColor(model.fieldbusColour);
    }
    return m;
}
