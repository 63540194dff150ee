#include "UI/Home/HomeDashboardPresenter.h"

HomeDashboardPresenter::HomeDashboardPresenter(PresenterContext *context) : Presenter(context) {}

void HomeDashboardPresenter::windowShown() {}
