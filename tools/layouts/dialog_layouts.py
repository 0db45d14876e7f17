#!/usr/bin/env python3
"""Lays out the settings, rate-us, level-up, new-truck, get-boost, bonus reward and premium shop
dialogs and the debug panel, and writes their prefab documents under assets/ui/.

The prefabs are the content the game reads; this script is how their layouts are kept in one
consistent style (colours, corner radii, fonts). Edit the layout here and run it again:
    python3 tools/layouts/dialog_layouts.py
"""
import json
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")

# The house style.
BODY = [0.13, 0.15, 0.2, 1]
PANEL = [0.19, 0.22, 0.29, 1]
ROW = [0.23, 0.27, 0.35, 1]
HEADER = [0.98, 0.72, 0.18, 1]
WHITE = [1, 1, 1, 1]
MUTED = [0.72, 0.78, 0.86, 1]
DARK_TEXT = [0.16, 0.1, 0.02, 1]
GREEN = [0.3, 0.72, 0.34, 1]
BLUE = [0.22, 0.55, 0.9, 1]
PURPLE = [0.48, 0.28, 0.82, 1]
RED = [0.86, 0.3, 0.26, 1]
GOLD = [1, 0.84, 0.25, 1]
DIM = [0, 0, 0, 0.65]
CENTER = 4
LEFT = 3
RIGHT = 5


class Node:
    """One object of a prefab; `path` is what {"ref": ...} fields name."""

    def __init__(self, name, parent=None):
        self.name = name
        self.parent = parent
        self.components = []
        self.children = []
        self.tag = None
        self.active = True
        if parent is not None:
            parent.children.append(self)

    @property
    def path(self):
        return self.name if self.parent is None else self.parent.path + "/" + self.name

    def ref(self):
        return {"ref": self.path}

    def add(self, type_, **fields):
        c = {"type": type_}
        if fields:
            c["fields"] = fields
        self.components.append(c)
        return self

    def rect(self, anchor=(0.5, 0.5), size=(100, 100), pos=(0, 0), anchor_max=None, pivot=None):
        f = {"anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor), "sizeDelta": list(size),
             "anchoredPosition": list(pos)}
        if pivot:
            f["pivot"] = list(pivot)
        return self.add("RectTransform", **f)

    def stretch(self, inset=0):
        return self.rect((0, 0), (-2 * inset, -2 * inset), (0, 0), anchor_max=(1, 1))

    def image(self, color, radius=None, sprite=None, raycast=None):
        f = {"color": color}
        if radius:
            f["cornerRadius"] = radius
        if sprite:
            f["sprite"] = sprite
        if raycast is not None:
            f["raycastTarget"] = raycast
        return self.add("Image", **f)

    def text(self, t, size, color=WHITE, align=CENTER, term=None):
        self.add("Text", text=t, fontSize=size, color=color, alignment=align)
        if term:
            self.add("LocalizedText", term=term)
        return self

    def doc(self):
        d = {"name": self.name}
        if self.tag:
            d["tag"] = self.tag
        if not self.active:
            d["active"] = False
        d["components"] = self.components
        if self.children:
            d["children"] = [c.doc() for c in self.children]
        return d


def child(parent, name, anchor=(0.5, 0.5), size=(100, 100), pos=(0, 0), **kw):
    return Node(name, parent).rect(anchor, size, pos, **kw)


def label(parent, name, t, size, anchor=(0.5, 0.5), box=(300, 60), pos=(0, 0), color=WHITE, align=CENTER, term=None):
    return child(parent, name, anchor, box, pos).text(t, size, color, align, term)


def button(parent, name, anchor, size, pos, color, caption=None, term=None, font=34, text_color=WHITE, icon=None,
           radius=22):
    b = child(parent, name, anchor, size, pos).image(color, radius).add("Button")
    if icon:
        child(b, "Icon", (0.5, 0.5), (size[1] * 0.62, size[1] * 0.62), (0, 0)).image(WHITE, sprite=icon, raycast=False)
    if caption is not None:
        label(b, "Label", caption, font, (0.5, 0.5), (size[0] - 16, size[1]), (0, 0), text_color, term=term)
    return b


def dialog_root(name, component, body_size, title=None, title_term=None, close=True, dim=DIM, title_size=48):
    root = Node(name)
    root.stretch().add("CanvasGroup").image(dim)
    body = child(root, "Body", (0.5, 0.5), body_size, (0, 0)).image(BODY, 30)
    if title is not None:
        strip = child(body, "Header", (0.5, 1), (body_size[0], 110), (0, -55)).image(PANEL, 30, raycast=False)
        # Without a close button the title may use the whole strip.
        width = body_size[0] - (200 if close else 60)
        label(strip, "Title", title, title_size, (0.5, 0.5), (width, 90), (0, 0), WHITE, term=title_term)
    fields = {"body": body.ref()}
    closer = None
    if close:
        closer = button(body, "CloseButton", (1, 1), (76, 76), (-56, -55), [0.95, 0.95, 0.97, 1], icon="cross", radius=38)
    root.add(component, **fields)
    return root, body, closer


def write(rel, root, doc_text):
    path = os.path.join(ASSETS, rel)
    with open(path, "w") as f:
        json.dump({"_doc": doc_text + " Laid out by tools/layouts/dialog_layouts.py.", "root": root.doc()}, f, indent=1)
        f.write("\n")
    print("wrote", rel)


def switch(parent, name, pos, on=True):
    """A pill switch: track, knob (the checkmark) and a Toggle."""
    t = child(parent, name, (1, 0.5), (120, 56), pos).image([0.36, 0.4, 0.48, 1], 28).add("Toggle")
    on_fill = child(t, "On", (0.5, 0.5), (120, 56), (0, 0)).image(GREEN, 28, raycast=False)
    child(on_fill, "Knob", (1, 0.5), (44, 44), (-30, 0)).image(WHITE, 22, raycast=False)
    t.components[-1]["fields"] = {"checkmark": on_fill.ref(), "isOn": on}
    return t


def settings():
    root, body, closer = dialog_root("SettingsDialog", "SettingsDialog", (660, 1150), "SETTINGS", "SETTINGS_TITLE")
    # Display and accessibility (and the controls screen) open in place of the settings.
    display = child(body, "DisplayButton", (0, 1), (76, 76), (56, -55)).image(BLUE, 38).add("Button")
    display.add("DialogSwitchButton", type="DISPLAY_SETTINGS")
    child(display, "Label", (0, 0), (0, 0), (0, 0), anchor_max=(1, 1)).add(
        "Text", text="Aa", fontSize=34, color=WHITE, alignment=CENTER, bold=True)
    y = -170
    rows = {}

    def row(name, icon, term, height=96):
        nonlocal y
        r = child(body, name, (0.5, 1), (600, height), (0, y - height / 2)).image(ROW, 20, raycast=False)
        child(r, "Icon", (0, 0.5), (56, 56), (50, 0)).image(WHITE, sprite=icon, raycast=False)
        label(r, "Caption", term, 32, (0, 0.5), (260, 60), (220, 0), WHITE, LEFT, term=term)
        y -= height + 14
        rows[name] = r
        return r

    sound = row("Sound", "sound", "SOUND")
    sound_status = label(sound, "Status", "ON", 28, (1, 0.5), (90, 50), (-200, 0), MUTED, RIGHT)
    sound_toggle = switch(sound, "Toggle", (-80, 0))

    sliders = []
    for name, term in (("EffectsVolume", "VOLUME_EFFECTS"), ("UIVolume", "VOLUME_INTERFACE"), ("MusicVolume", "VOLUME_MUSIC")):
        r = child(body, name, (0.5, 1), (600, 70), (0, y - 35))
        label(r, "Caption", term, 28, (0, 0.5), (220, 50), (120, 0), MUTED, LEFT, term=term)
        s = child(r, "Slider", (1, 0.5), (330, 26), (-185, 0)).image([0.3, 0.34, 0.42, 1], 13)
        fill_area = child(s, "FillArea", (0, 0.5), (330, 26), (165, 0))
        fill = Node("Fill", fill_area).rect((0, 0), (0, 0), (0, 0), anchor_max=(1, 1)).image(BLUE, 13, raycast=False)
        child(fill, "Knob", (1, 0.5), (40, 40), (0, 0)).image(WHITE, 20, raycast=False)
        s.add("Slider", fill=fill.ref(), value=1)
        sliders.append(s)
        y -= 80
    y -= 6

    vib = row("Vibration", "vibration", "VIBRATION")
    vib_status = label(vib, "Status", "ON", 28, (1, 0.5), (90, 50), (-200, 0), MUTED, RIGHT)
    vib_toggle = switch(vib, "Toggle", (-80, 0))

    gfx = row("Graphics", "gear", "GRAPHICS")
    gfx_status = label(gfx, "Status", "HIGH", 28, (1, 0.5), (110, 50), (-210, 0), MUTED, RIGHT)
    gfx_toggle = switch(gfx, "Toggle", (-80, 0))

    lang = row("Language", "globe", "LANGUAGE")
    prev_lang = button(lang, "Prev", (1, 0.5), (56, 56), (-290, 0), BLUE, "<", font=34, radius=28)
    lang_text = label(lang, "Value", "English", 30, (1, 0.5), (170, 56), (-170, 0), WHITE)
    next_lang = button(lang, "Next", (1, 0.5), (56, 56), (-50, 0), BLUE, ">", font=34, radius=28)

    label(body, "CommunityCaption", "COMMUNITY", 28, (0.5, 1), (600, 50), (0, y - 25), MUTED, term="COMMUNITY")
    y -= 60
    social = []
    icons = [("Video", "video", [0.86, 0.25, 0.22, 1]), ("Chat", "chat", [0.35, 0.4, 0.95, 1]),
             ("Photos", "photo", [0.84, 0.2, 0.42, 1]), ("News", "news", [0.12, 0.63, 0.95, 1]),
             ("Mail", "mail", [0.95, 0.6, 0.15, 1])]
    for i, (name, icon, color) in enumerate(icons):
        x = -240 + i * 120
        social.append(button(body, name + "Button", (0.5, 1), (100, 100), (x, y - 50), color, icon=icon, radius=24))
    y -= 130
    gdpr = button(body, "PrivacyButton", (0.5, 0), (280, 70), (-150, 60), PANEL, "Privacy", "PRIVACY", 26, MUTED, radius=18)
    delete = button(body, "DeleteAccountButton", (0.5, 0), (280, 70), (150, 60), PANEL, "Delete account", "DELETE_ACCOUNT", 26,
                    MUTED, radius=18)
    version = label(body, "Hint", "", 1, (0.5, 0), (10, 10), (0, 0))
    body.children.remove(version)

    root.components[-1]["fields"].update({
        "closeButton": closer.ref(), "nextLanguageButton": next_lang.ref(), "prevLanguageButton": prev_lang.ref(),
        "gdprButton": gdpr.ref(), "deleteAccauntButton": delete.ref(),
        "socialButtons": [b.ref() for b in social[:4]], "eMailButton": social[4].ref(),
        "graphicToggle": gfx_toggle.ref(), "soundToggle": sound_toggle.ref(), "vibrationToggle": vib_toggle.ref(),
        "languageText": lang_text.ref(), "vibroStatusText": vib_status.ref(), "soundStatusText": sound_status.ref(),
        "graphicStatusText": gfx_status.ref(), "volumeSliders": [s.ref() for s in sliders]})
    write("ui/dialogs/settings.json", root,
          "The settings dialog: sound switch and the three volumes, vibration, graphics quality, language, community pages and the support mail.")


def rate_us():
    root, body, _ = dialog_root("RateUsDialog", "RateUsDialog", (620, 760), "ENJOYING THE GAME?", "RATE_TITLE", close=False,
                                title_size=40)
    stars = child(body, "Stars", (0.5, 1), (520, 110), (0, -200))
    stars.add("RectMask")  # the sweeping light shows only over the stars
    for i in range(5):
        child(stars, "Star%d" % i, (0.5, 0.5), (96, 96), (-208 + i * 104, 0)).image(WHITE, sprite="star", raycast=False)
    stars_light = child(stars, "StarsLight", (0.5, 0.5), (60, 130), (-320, 0)).image([1, 1, 1, 0.35], 30, raycast=False)
    truck = child(body, "Truck", (0.5, 0.5), (260, 150), (0, 20)).image(WHITE, sprite="truck", raycast=False)
    lights = child(truck, "Headlights", (1, 0.5), (70, 40), (10, -18)).image([1, 0.95, 0.6, 0], 20, raycast=False)
    label(body, "Message", "Tell us how you like it: it helps the game grow!", 28, (0.5, 0.5), (540, 90), (0, -110), MUTED,
          term="RATE_MESSAGE")
    rate = button(body, "RateButton", (0.5, 0), (420, 100), (0, 190), GREEN, "RATE", "RATE", 40)
    rate_light = child(rate, "RateLight", (0.5, 0.5), (50, 100), (-320, 0)).image([1, 1, 1, 0.3], 20, raycast=False)
    rate.children.insert(0, rate.children.pop())  # the light passes under the caption
    rate.add("RectMask")  # and only inside the button
    not_now = button(body, "NotNowButton", (0.5, 0), (300, 70), (0, 80), PANEL, "Not now", "NOT_NOW", 30, MUTED)
    root.components[-1]["fields"].update({"starsLight": stars_light.ref(), "truckHeadlights": lights.ref(),
                                          "rateLight": rate_light.ref(), "rateButton": rate.ref(),
                                          "notNowButton": not_now.ref()})
    write("ui/dialogs/rate_us.json", root, "The rate-us dialog: stars, the truck with blinking headlights, rate and not-now.")


def level_up():
    root = Node("LevelUpDialog")
    root.stretch().add("CanvasGroup", alpha=0, blocksRaycasts=False).image([0, 0, 0, 0.35], raycast=False)
    body = child(root, "Body", (0.5, 0.5), (560, 420), (0, 80)).image(BODY, 40, raycast=False)
    child(body, "Ribbon", (0.5, 1), (620, 110), (0, -20)).image(HEADER, 30, raycast=False)
    label(body, "Title", "LEVEL UP!", 54, (0.5, 1), (560, 110), (0, -20), DARK_TEXT, term="LEVEL_UP")
    child(body, "Star", (0.5, 0.5), (230, 230), (0, -40)).image(WHITE, sprite="star", raycast=False)
    value = label(body, "Level", "1", 84, (0.5, 0.5), (200, 120), (0, -48), DARK_TEXT)
    root.add("LevelUpDialog", body=body.ref(), lvlValueText=value.ref())
    write("ui/dialogs/level_up.json", root, "The level-up dialog: the new level on a star; fades in and out by itself.")


def new_truck():
    root, body, _ = dialog_root("NewTruckDialog", "NewTruckDialog", (640, 700), "NEW TRUCK!", "NEW_TRUCK_TITLE", close=False)
    stage = child(body, "Stage", (0.5, 0.5), (560, 300), (0, 40)).image(PANEL, 24, raycast=False)
    old = child(stage, "OldTruck", (0.5, 0.5), (260, 160), (0, 0)).image(WHITE, sprite="truck", raycast=False)
    new = child(stage, "NewTruck", (0.5, 0.5), (260, 160), (0, 0)).image(WHITE, sprite="truck_2", raycast=False)
    label(body, "Message", "Your upgrades earned a bigger truck.", 28, (0.5, 0.5), (560, 80), (0, -160), MUTED,
          term="NEW_TRUCK_MESSAGE")
    ok = button(body, "OkButton", (0.5, 0), (320, 100), (0, 80), GREEN, "GREAT!", "GREAT", 40)
    root.components[-1]["fields"].update({"okButton": ok.ref(), "truckSprites": ["truck", "truck_2", "truck_3"],
                                          "newTruckImage": new.ref(), "oldTruckImage": old.ref()})
    write("ui/dialogs/new_truck.json", root, "The new-truck dialog: the new model slides in over the old one; OK applies it. truckSprites: one per truck model.")


def get_boost():
    root, body, closer = dialog_root("GetBoostDialog", "GetBoostDialog", (600, 720), "BOOST", "BOOST_TITLE")
    root.components[-1]["fields"]["closeArea"] = closer.ref()
    halo = child(body, "Halo", (0.5, 0.5), (260, 260), (0, 90)).image([0.98, 0.72, 0.18, 0.25], 130, raycast=False)
    image = child(halo, "BoostImage", (0.5, 0.5), (180, 180), (0, 0)).image(WHITE, sprite="shield", raycast=False)
    desc = label(body, "Description", "", 32, (0.5, 0.5), (520, 120), (0, -120), WHITE)
    get = button(body, "GetButton", (0.5, 0), (380, 110), (0, 90), PURPLE, None)
    child(get, "AdIcon", (0, 0.5), (64, 64), (60, 0)).image(WHITE, sprite="play", raycast=False)
    label(get, "Label", "GET", 42, (0.5, 0.5), (260, 100), (30, 0), WHITE, term="GET")
    icons = [("BOOST_SHIELD", "shield"), ("BOOST_PARALLEL_COLLECTING", "trash_bag"), ("BOOST_TRASH_SELL_BUTTON", "coin"),
             ("BOOST_GOLD", "gem"), ("BOOST_MONEY", "coin"), ("BOOST_EXP", "star"), ("BOOST_X2_MONEY_INCOME", "coin"),
             ("BOOST_VACUUM_CLEANER", "arrow"), ("BOOST_FREEZE_BOTS", "clock"), ("BOOST_QUICK_SELL_ONE_TIME", "coin"),
             ("BOOST_QUICK_SPAWNER_CLEANING", "trash_bag")]
    root.components[-1]["fields"].update({"getButton": get.ref(), "boostImage": image.ref(), "boostDescription": desc.ref(),
                                          "icons": [{"purchase": p, "icon": i} for p, i in icons]})
    write("ui/dialogs/get_boost.json", root, "The get-boost dialog: the boost's picture and description and the get button; the close area declines.")


def bonus_reward():
    root, body, _ = dialog_root("CollectingBonusDialog", "CollectingBonusDialog", (600, 760), "BONUS!", "BONUS_TITLE", close=False)
    halo = child(body, "Halo", (0.5, 0.5), (280, 280), (0, 120)).image([1, 0.84, 0.25, 0.22], 140, raycast=False)
    child(halo, "Coin", (0.5, 0.5), (190, 190), (0, 0)).image(WHITE, sprite="coin", raycast=False)
    amount = label(body, "Amount", "x0", 64, (0.5, 0.5), (400, 90), (0, -60), GOLD)
    message = label(body, "Message", "", 26, (0.5, 0.5), (540, 70), (0, -125), [1, 0.75, 0.6, 1])
    x2 = button(body, "TakeX2Button", (0.5, 0), (420, 110), (0, 190), PURPLE, None)
    child(x2, "AdIcon", (0, 0.5), (64, 64), (60, 0)).image(WHITE, sprite="play", raycast=False)
    label(x2, "Label", "TAKE x2", 40, (0.5, 0.5), (300, 100), (30, 0), WHITE, term="TAKE_X2")
    take = button(body, "TakeButton", (0.5, 0), (300, 80), (0, 80), GREEN, "TAKE", "TAKE", 34)
    root.components[-1]["fields"].update({"takeBtn": take.ref(), "takeX2Btn": x2.ref(),
                                          "bonusPurchaseData": "LOCATION_BONUS_REWARD_DEFAULT",
                                          "x2BonusPurchaseData": "LOCATION_BONUS_REWARD_X2",
                                          "amountText": amount.ref(), "messageText": message.ref(),
                                          "fallbackMoney": 300})
    write("ui/dialogs/collecting_bonus.json", root,
          "The bonus reward dialog: the amount, take and take x2 (a video); the message says why a doubled reward was paid single. "
          "fallbackMoney: money paid instead while the purchases have not started (no consent yet).")


SHOP_SECTIONS = [
    ("GOLD", "SHOP_SECTION_GOLD", "gem", [("CommonPurchaseView", "GOLD_%d" % i, "gem") for i in range(1, 7)]),
    ("SUB", "SHOP_SECTION_SUB", "star", [("CommonPurchaseView", "GOLD_CONTINUOUS", "gem"), ("CommonPurchaseView", "NO_ADS", "cross")]),
    ("KEYS", "SHOP_SECTION_KEYS", "key", [("CommonPurchaseView", "ADS_KEY_%d" % i, "key") for i in range(1, 4)]),
    ("BUFFS", "SHOP_SECTION_BUFFS", "clock", [("CommonPurchaseView", "BONUS_EXP", "star"),
                                              ("ProgressPurchaseView", "BONUS_TRUCK_COLLECT_SPEED", "trash_bag"),
                                              ("ProgressPurchaseView", "BONUS_TRASH_SELL", "coin")]),
    ("COINS", "SHOP_SECTION_COINS", "coin", [("CommonPurchaseView", "MONEY_%d" % i, "coin") for i in range(1, 7)]),
    ("SKINS", "SHOP_SECTION_SKINS", "truck", [("SkinPurchaseView", "SKIN_DEFAULT", "truck"), ("SkinPurchaseView", "SKIN_1", "truck"),
                                              ("SkinPurchaseView", "SKIN_2", "truck"), ("SkinPurchaseView", "SKIN_3", "truck")]),
]
SKIN_TINT = {"SKIN_DEFAULT": WHITE, "SKIN_1": [0.55, 0.55, 0.55, 1], "SKIN_2": [1, 0.55, 0.35, 1], "SKIN_3": [1, 0.6, 0.85, 1]}
CARD_W, CARD_H, GAP = 290, 300, 20


def card(parent, kind, pid, icon, pos):
    c = child(parent, pid, (0.5, 1), (CARD_W, CARD_H), pos, pivot=(0.5, 1)).image(ROW, 24).add("CanvasGroup")
    child(c, "Glow", (0.5, 1), (190, 150), (0, -95)).image([1, 1, 1, 0.06], 75, raycast=False)
    child(c, "Icon", (0.5, 1), (120, 120), (0, -95)).image(SKIN_TINT.get(pid, WHITE), sprite=icon, raycast=False)
    title = label(c, "Title", pid, 24, (0.5, 1), (CARD_W - 20, 40), (0, -22), MUTED, term=pid)
    fields = {}
    if kind == "CommonPurchaseView":
        amount = label(c, "Amount", "", 34, (0.5, 1), (CARD_W - 20, 46), (0, -178), GOLD)
        fields["amountText"] = amount.ref()
    elif kind == "ProgressPurchaseView":
        s = child(c, "Slider", (0.5, 1), (CARD_W - 60, 22), (0, -180)).image([0.3, 0.34, 0.42, 1], 11, raycast=False)
        fa = child(s, "FillArea", (0, 0.5), (CARD_W - 60, 22), ((CARD_W - 60) / 2, 0))
        fill = Node("Fill", fa).rect((0, 0), (0, 0), (0, 0), anchor_max=(1, 1)).image(GREEN, 11, raycast=False)
        s.add("Slider", fill=fill.ref(), value=0)
        st = label(c, "SliderText", "0/0", 22, (0.5, 1), (CARD_W - 60, 30), (0, -210), WHITE)
        fields.update({"slider": s.ref(), "sliderText": st.ref()})
    buy = child(c, "BuyButton", (0.5, 0), (CARD_W - 40, 70), (0, 48)).image(GREEN, 20).add("Button")
    currency = None
    if kind == "SkinPurchaseView":
        currency = child(buy, "Currency", (0, 0.5), (40, 40), (34, 0)).image(WHITE, sprite="gem", raycast=False)
        fields["currencyImage"] = currency.ref()
    price = label(buy, "Price", "", 32, (0.5, 0.5), (CARD_W - 90, 64), (10 if currency else 0, 0), WHITE)
    wheel = child(c, "LoadingWheel", (0.5, 0), (54, 54), (0, 48)).image(WHITE, sprite="spinner", raycast=False)
    if kind == "CommonPurchaseView":
        timer = child(c, "LimitTimer", (0, 0), (0, 0), (0, 0), anchor_max=(1, 1)).add("CanvasGroup", alpha=0, blocksRaycasts=False)
        bg = Node("Background", timer).rect((0, 0), (0, 0), (0, 0), anchor_max=(1, 1)).image([0.05, 0.06, 0.09, 0.82], 24)
        child(timer, "Clock", (0.5, 0.5), (70, 70), (0, 30)).image(WHITE, sprite="clock", raycast=False)
        left = label(timer, "TimeLeft", "00:00:00", 34, (0.5, 0.5), (CARD_W, 50), (0, -30), WHITE)
        timer.add("TimeLimitTimer", background=bg.ref(), timeLeftText=left.ref(), canvasGroup=timer.ref())
        fields["limitTimer"] = timer.ref()
    c.add(kind, purchaseId=pid, actionButton=buy.ref(), priceText=price.ref(), loadingWheel=wheel.ref(),
          canvasGroup=c.ref(), **fields)
    return c


def prem_shop():
    root, body, closer = dialog_root("PremShopDialog", "PremShopDialog", (700, 1220), "SHOP", "SHOP_TITLE")
    body.children[0].children[0].components[0]["fields"]["anchoredPosition"] = [0, 0]
    # The tab bar.
    bar = child(body, "TabBar", (0.5, 1), (680, 84), (0, -160)).image(PANEL, 20, raycast=False)
    view = child(body, "Page", (0.5, 0), (680, 1000), (0, 14), pivot=(0.5, 0)).image([0.1, 0.11, 0.15, 1], 20)
    view.add("RectMask")
    content = child(view, "Content", (0.5, 1), (680, 100), (0, 0), pivot=(0.5, 1))
    y = -20
    anchors = {}
    cards = []
    for section, term, icon, items in SHOP_SECTIONS:
        anchor = child(content, "Section" + section, (0.5, 1), (640, 70), (0, y - 35))
        child(anchor, "Line", (0.5, 0.5), (640, 4), (0, -30)).image([1, 1, 1, 0.08], raycast=False)
        child(anchor, "Icon", (0, 0.5), (48, 48), (30, 0)).image(WHITE, sprite=icon, raycast=False)
        label(anchor, "Title", section, 34, (0, 0.5), (500, 60), (320, 0), WHITE, LEFT, term=term)
        anchors[section] = anchor
        y -= 90
        for i, (kind, pid, picon) in enumerate(items):
            col = i % 2
            x = -(CARD_W + GAP) / 2 if col == 0 else (CARD_W + GAP) / 2
            cards.append(card(content, kind, pid, picon, (x, y)))
            if col == 1 or i == len(items) - 1:
                y -= CARD_H + GAP
        y -= 20
    content.components[0]["fields"]["sizeDelta"] = [680, -y + 400]
    view.add("CustomScrollRect", content=content.ref(), horizontal=False, vertical=True, movementType="Elastic")
    tabs = []
    tab_w = 104
    for i, (section, term, icon, _) in enumerate(SHOP_SECTIONS):
        t = child(bar, "Tab" + section, (0.5, 0.5), (tab_w, 66), (-5 * tab_w / 2 - 5 * 4 / 2 + i * (tab_w + 4), 0))
        bg = t.image([0.27, 0.31, 0.4, 1], 16)
        t.add("Button")
        child(t, "Icon", (0.5, 0.5), (34, 34), (0, 10)).image(WHITE, sprite=icon, raycast=False)
        txt = label(t, "Label", section, 18, (0.5, 0.5), (tab_w, 26), (0, -20), MUTED, term="TAB_" + section)
        t.add("NavigationBarTab", openingSection=section, bgImage=t.ref(), button=t.ref(), text=txt.ref(),
              activeColor=HEADER, defaultColor=[0.27, 0.31, 0.4, 1], activeTextColor=DARK_TEXT, defaultTextColor=MUTED,
              anchor=anchors[section].ref())
        tabs.append(t)
    bar.add("NavigationBar", scrollRect=view.ref(), content=content.ref(), tabs=[t.ref() for t in tabs])
    root.components[-1]["fields"].update({"closeArea": closer.ref(), "purchaseViews": [c.ref() for c in cards]})
    write("ui/dialogs/prem_shop.json", root,
          "The premium shop: one scrolling page of purchase cards in sections (gold, subscription, keys, buffs, coins, skins) under a tab bar that follows the scroll.")


def debug_panel():
    root = Node("DebugPanel")
    root.stretch().add("Canvas", sortOrder=90)
    frame = Node("Frame", root)
    frame.stretch()
    open_btn = button(frame, "OpenButton", (0, 0.5), (90, 64), (55, 200), [0.35, 0.1, 0.45, 0.9], "DBG", font=26, radius=16)
    body = child(frame, "Body", (0.5, 0.5), (700, 1000), (0, -40)).image([0.06, 0.07, 0.1, 0.94], 16)
    close = button(body, "CloseButton", (1, 1), (60, 60), (-40, -40), [0.95, 0.95, 0.97, 1], icon="cross", radius=30)
    clear = button(body, "ClearDbButton", (0, 1), (170, 60), (100, -40), [0.55, 0.12, 0.12, 1], "Clear DB", font=24, radius=12)
    tabs = child(body, "Tabs", (0.5, 1), (680, 60), (0, -110))
    console_bg = child(body, "Console", (0.5, 0), (680, 220), (0, 120)).image([0, 0, 0, 0.6], 10, raycast=False)
    console = label(console_bg, "Text", "", 20, (0.5, 0.5), (660, 210), (0, 0), [0.6, 1, 0.6, 1], LEFT)
    pages = []
    fields = {}

    def option(parent, name, y):
        o = child(parent, name, (0.5, 1), (640, 60), (0, y)).image(ROW, 10, raycast=False)
        prev = button(o, "Prev", (0, 0.5), (60, 52), (34, 0), BLUE, "<", font=28, radius=10)
        nxt = button(o, "Next", (1, 0.5), (60, 52), (-34, 0), BLUE, ">", font=28, radius=10)
        cap = label(o, "Caption", "", 26, (0.5, 0.5), (500, 52), (0, 0), WHITE)
        o.add("DebugOptionList", caption=cap.ref(), previous=prev.ref(), next=nxt.ref())
        return o

    def field(parent, name, x, y, w=240, text=""):
        f = child(parent, name, (0.5, 1), (w, 56), (x, y)).image([0.9, 0.92, 0.95, 1], 8)
        lab = label(f, "Label", text, 26, (0.5, 0.5), (w - 16, 50), (0, 0), [0.1, 0.1, 0.12, 1], LEFT)
        f.add("DebugTextField", label=lab.ref(), text=text)
        return f

    def small(parent, name, caption, x, y, w=200, color=GREEN):
        return button(parent, name, (0.5, 1), (w, 56), (x, y), color, caption, font=22, radius=10)

    def page(name, caption):
        i = len(pages)
        tab = button(tabs, name + "Tab", (0, 0.5), (128, 52), (70 + i * 134, 0), PANEL, caption, font=20, radius=10)
        p = child(body, name + "Page", (0.5, 1), (680, 600), (0, -150 - 300))
        pages.append({"Button": tab.ref(), "Panel": p.ref()})
        return p

    res = page("Resources", "Resources")
    fields["resourceType"] = option(res, "ResourceType", -40).ref()
    amounts = [("btn_1K", "+1K"), ("btn_100K", "+100K"), ("btn_1M", "+1M"), ("btn_100M", "+100M"), ("btn_1B", "+1B"),
               ("btn_100B", "+100B"), ("btn_1T", "+1T"), ("btn_100T", "+100T"), ("btn_longMax", "MAX")]
    for i, (key, cap) in enumerate(amounts):
        fields[key] = small(res, key, cap, -240 + (i % 5) * 120, -110 - (i // 5) * 66, 110).ref()
    fields["resetBtn"] = small(res, "Reset", "Reset", 240, -176, 110, RED).ref()
    fields["inputField"] = field(res, "Amount", -170, -250, 280, "").ref()
    fields["btn_inputField"] = small(res, "AddAmount", "Add typed", 120, -250, 220).ref()
    fields["upgradeType"] = option(res, "UpgradeType", -330).ref()
    fields["btn_getUpgrade"] = small(res, "GetUpgrade", "Upgrade +1", -160, -400, 280).ref()
    fields["btn_resetUpgrade"] = small(res, "ResetUpgrade", "Reset upgrade", 160, -400, 280, RED).ref()
    fields["openSpawners"] = option(res, "OpenSpawners", -480).ref()
    fields["openCurrentSpawner"] = small(res, "OpenSpawner", "Open this", -160, -550, 280).ref()
    fields["openAllSpawners"] = small(res, "OpenAll", "Open all", 160, -550, 280).ref()

    other = page("Shop", "Shop/Tutor")
    fields["purchaseType"] = option(other, "PurchaseType", -40).ref()
    fields["getPurchaseBtn"] = small(other, "GetPurchase", "Grant purchase", 0, -110, 320).ref()
    fields["tutorSequenceType"] = option(other, "TutorSequence", -220).ref()
    fields["enableTutorBtn"] = small(other, "CompleteTutor", "Mark done", -220, -290, 200).ref()
    fields["disableTutorBtn"] = small(other, "UncompleteTutor", "Mark undone", 0, -290, 200, BLUE).ref()
    fields["resetTutorBtn"] = small(other, "ResetTutor", "Reset all", 220, -290, 200, RED).ref()

    cam = page("Camera", "Camera")
    fields["baseViewButton"] = small(cam, "BaseView", "Top view", -160, -40, 280).ref()
    fields["thirdPersonView"] = small(cam, "ThirdPerson", "Third person", 160, -40, 280).ref()
    pad = child(cam, "TouchPad", (0.5, 1), (640, 380), (0, -310)).image([1, 1, 1, 0.06], 12)
    label(pad, "Hint", "Drag: rotate / shoulder. Hold and drag: distance", 22, (0.5, 0.5), (600, 60), (0, 0), MUTED)
    pad.add("UITouchPad")
    fields["touchPad"] = pad.ref()

    spw = page("Spawners", "Spawners")
    fields["spawnerType"] = option(spw, "SpawnerType", -40).ref()
    label(spw, "DelayCaption", "Delay x", 24, (0.5, 1), (160, 56), (-250, -110), MUTED, LEFT)
    fields["spawnDelay"] = field(spw, "SpawnDelay", -40, -110, 220, "1").ref()
    fields["spawnerApplyDelayButton"] = small(spw, "ApplyDelay", "Apply", 220, -110, 180).ref()
    label(spw, "AmountCaption", "Objects x", 24, (0.5, 1), (160, 56), (-250, -180), MUTED, LEFT)
    fields["spawnerMaxObjectsAmount"] = field(spw, "MaxObjects", -40, -180, 220, "1").ref()
    fields["spawnerApplyAmountButton"] = small(spw, "ApplyAmount", "Apply", 220, -180, 180).ref()

    hud = page("Hud", "HUD items")
    fields["interfaceType"] = option(hud, "InterfaceType", -40).ref()
    fields["enableInterfaceBtn"] = small(hud, "ShowItem", "Show", -160, -110, 280).ref()
    fields["disableInterfaceBtn"] = small(hud, "HideItem", "Hide", 160, -110, 280, RED).ref()
    fields["enableAllInterfaceBtn"] = small(hud, "ShowAll", "Show all", -160, -180, 280).ref()
    fields["disableAllInterfaceBtn"] = small(hud, "HideAll", "Hide all", 160, -180, 280, RED).ref()

    root.add("DebugPanel", frame=frame.ref(), switchPanel=tabs.ref(), panels=pages, openBtn=open_btn.ref(),
             closeBtn=close.ref(), clearDbBtn=clear.ref(), body=body.ref(), console=console.ref(), **fields)
    write("ui/debug_panel.json", root, "The testers' debug panel; hidden until the developer key (F12) is pressed in the window.")


if __name__ == "__main__":
    settings()
    rate_us()
    level_up()
    new_truck()
    get_boost()
    bonus_reward()
    prem_shop()
    debug_panel()
    sys.exit(0)
