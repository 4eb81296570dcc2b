/*
 * Adds the shell's classes, with some from the services and the grid sandbox, to the engine's
 * registry in one function. The classes are named as template arguments, so a new one needs its
 * header included above as well as its name in a list. The calls are grouped by area: general
 * classes first, then ads, the start scene, rewards and widgets.
 */
#include "engine/scene/registry.h"
#include "gridsandbox/toast_message.h"
#include "gridsandbox/ui_selected_buttton.h"
#include "services/local/house_card.h"
#include "services/local/local_ad_network.h"
#include "services/local/local_consent.h"
#include "shell/ads/ads_banner.h"
#include "shell/ads/ads_intergration.h"
#include "shell/ads/ads_interstitial.h"
#include "shell/ads/ads_open.h"
#include "shell/ads/ads_reward.h"
#include "shell/ads/banner_view_controller.h"
#include "shell/ads/consent_notifications.h"
#include "shell/ads/native_ad_handler.h"
#include "shell/ads/native_ads_item.h"
#include "shell/ads/native_ads_manager.h"
#include "shell/ads/reward_dialog_panel.h"
#include "shell/ads/second_network_ads_controller.h"
#include "shell/ads/second_network_formats.h"
#include "shell/analytics_front_end.h"
#include "shell/analytics_remote_configs.h"
#include "shell/loadscene_controller.h"
#include "shell/rewards/item_daily.h"
#include "shell/rewards/item_free_shop.h"
#include "shell/rewards/popup_daily_controller.h"
#include "shell/rewards/popup_shop_controller.h"
#include "shell/sound_player.h"
#include "shell/start/choise_date_of_birth.h"
#include "shell/start/rate_panel_controller.h"
#include "shell/start/setting_panel_controller.h"
#include "shell/start/start_scene_controller.h"
#include "shell/widgets/button_toogle.h"
#include "shell/widgets/markers.h"
#include "shell/widgets/popup_new_item.h"
#include "shell/widgets/scroll_rect_nested.h"
#include "shell/widgets/sound_manager.h"
#include "shell/widgets/tiling_material_3d.h"
#include "shell/widgets/tween_editor.h"
#include "shell/widgets/ui_motion.h"

// The calls pass types and no values, so whatever the registry learns of a class has to come from
// the class itself, such as its static Describe.
void RegisterShellClasses(engine::Registry& r) {
  r.Add<services::HouseCard, services::ConsentForm, services::NativeClickTarget>();
  r.Add<LoadsceneController, AnalyticsFrontEnd, AnalyticsRemoteConfigs, RemoteConfigFetcher, SoundPlayer>();
  r.Add<ButtonClick, UISelectedButtton, ToastMessage>();

  r.Add<AdsIntergration, AdsServiceInterface, AdsBanner, AdsInterstitial, AdsOpen, AdsReward, RewardDialogPanel,
        ConsentNotifications>();
  r.Add<SecondNetworkAdsController, BannerViewController, InterstitialAdController, AppOpenAdController,
        RewardedAdController, RewardedInterstitialAdController, NativeAdsManager, NativeAdHandler, NativeAdsItem>();

  // Two different classes are called ChoiseDateOfBirth, one of them in the namespace Plovik. Both
  // are added, and the qualifier is what tells them apart.
  r.Add<StartSceneController, shell::YearField, ChoiseDateOfBirth, Plovik::ChoiseDateOfBirth, SettingPanelController,
        RatePanelController>();
  // ItemFree has a Describe as well, but it is a plain struct held by value in
  // PopupShopConTroller's ListItemLock and no component, so it is not added.
  r.Add<PopupDailyController, ItemDaily, AnimDaily, PopupShopConTroller, ItemFreeShop>();

  r.Add<ButtonToogle, PopupNewItem, UiMotion, TweenEditorBase, TweenSizeEditor, TilingMaterial3D, ScrollRectNested,
        SetParentScrollRect, SoundManager, KeyButtonPlay, AnimalSoundController, BannerFake, ci, test>();
}
