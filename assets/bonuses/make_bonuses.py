#!/usr/bin/env python3
"""Writes the bonus and quest content: bonuses.json (kinds, spawn groups, quests, quest builders)
and the prefabs it names (crate, dump, tornado, the NPC characters, the quest object, the speech
panel); the reward dialog is the dialogs' own (tools/layouts/dialog_layouts.py). Edit this file and run it again rather than the generated JSON:
    python3 assets/bonuses/make_bonuses.py
Spots are metres from their location's centre; they were picked clear of the decor and roads of
assets/world/world.json (its decor keeps clear of the roads and the centre).
"""
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(HERE)

IDS = {
    "crate": "b7c1e0a4-bonus-crate",
    "dump": "b7c1e0a4-bonus-dump",
    "tornado": "b7c1e0a4-bonus-tornado",
    "quest": "b7c1e0a4-npc-quest",
}
CHARACTERS = {}  # CharacterId -> catalogue id, filled below


def obj(name, pos=None, rot=None, scale=None, components=None, children=None, layer=None, active=None):
    o = {"name": name}
    if active is not None:
        o["active"] = active
    if layer is not None:
        o["layer"] = layer
    if pos is not None:
        o["position"] = [round(v, 3) for v in pos]
    if rot is not None:
        o["rotation"] = [round(v, 2) for v in rot]
    if scale is not None:
        o["scale"] = [round(v, 3) for v in scale]
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def shape(prim, color, solid=False, emission=None):
    f = {"primitive": prim, "color": color}
    if emission:
        f["emission"] = emission
    if solid:
        f["solid"] = True
    return {"type": "WorldShape", "fields": f}


def ref(path):
    return {"ref": path}


def ring(n, radius, y=0.0, phase=0.0):
    return [(radius * math.cos(phase + 2 * math.pi * i / n), y, radius * math.sin(phase + 2 * math.pi * i / n)) for i in range(n)]


def write(path, doc):
    with open(os.path.join(ASSETS, path), "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


# ---- bonus objects ---------------------------------------------------------------------------

def crate():
    root = "Crate"
    wood, dark = [0.66, 0.45, 0.24], [0.45, 0.29, 0.14]
    planks = [
        ("PlankFront", (0, 0, 1.0), (2.2, 2.2, 0.2), wood),
        ("PlankBack", (0, 0, -1.0), (2.2, 2.2, 0.2), wood),
        ("PlankLeft", (-1.0, 0, 0), (0.2, 2.2, 1.8), dark),
        ("PlankRight", (1.0, 0, 0), (0.2, 2.2, 1.8), dark),
        ("PlankTop", (0, 1.0, 0), (1.8, 0.2, 1.8), wood),
    ]
    plank_objs = [obj(n, p, scale=s, layer=2, components=[shape("Box", c, solid=True)]) for n, p, s, c in planks]
    # Battens across the front and back: look only.
    deco = [obj("Batten%d" % i, (0, 0, z), rot=(0, 0, 45), scale=(2.6, 0.25, 0.1), components=[shape("Box", dark)])
            for i, z in enumerate((1.12, -1.12))]
    slots = [obj("Slot%d" % (i + 1), p) for i, p in enumerate(ring(5, 4.0))]
    burst = obj("Burst", (0, 1.2, 0), components=[{"type": "ParticleSystem", "fields": {
        "looping": False, "playOnAwake": False, "duration": 0.8, "rateOverTime": 0,
        "bursts": [{"time": 0, "count": 45}], "startLifetime": [0.6, 1.2], "startSpeed": [4, 10],
        "startSize": [0.25, 0.6], "startColor": [0.7, 0.5, 0.28, 1], "endColor": [0.5, 0.4, 0.3, 0],
        "gravity": [0, -14, 0], "shape": "Sphere", "shapeRadius": 1.0, "maxParticles": 80}}])
    return {"_doc": "A crate bonus: driving into the box bursts it (the planks fly, dust bursts), then its pieces jump out to the slots.",
            "root": obj(root, components=[{"type": "BoxBonus", "fields": {
                "slots": [ref(root + "/Slots/" + s["name"]) for s in slots],
                "box": ref(root + "/Box"), "boxCollider": ref(root + "/Box"),
                "destroyingParticle": ref(root + "/Burst"), "plankMass": 0.6,
                "planks": [ref(root + "/Box/" + p[0]) for p in planks]}}],
                children=[obj("Box", (0, 1.1, 0), layer=2,
                              components=[{"type": "WorldVolume", "fields": {"size": [2.4, 2.4, 2.4], "center": [0, 0, 0], "trigger": False}},
                                          {"type": "ColliderEventsHandler"}],
                              children=plank_objs + deco),
                          obj("Slots", children=slots), burst])}


def dump():
    root = "Dump"
    heap_parts = [
        obj("Mound", (0, 0.9, 0), scale=(6, 2.2, 5.5), components=[shape("Sphere", [0.42, 0.38, 0.3])]),
        obj("Mound2", (1.6, 0.6, 1.0), scale=(3.5, 1.6, 3.2), components=[shape("Sphere", [0.36, 0.33, 0.27])]),
        obj("Tyre", (-1.4, 1.7, 0.6), rot=(70, 0, 20), scale=(1.4, 0.4, 1.4), components=[shape("Cylinder", [0.12, 0.12, 0.13])]),
        obj("Barrel", (0.9, 1.9, -0.8), rot=(0, 0, 35), scale=(0.8, 1.1, 0.8), components=[shape("Cylinder", [0.25, 0.45, 0.7])]),
        obj("Board", (-0.3, 2.0, -1.2), rot=(20, 40, 60), scale=(0.3, 2.4, 0.15), components=[shape("Box", [0.6, 0.45, 0.25])]),
        obj("Can", (1.8, 1.4, 1.6), rot=(90, 0, 0), scale=(0.5, 0.7, 0.5), components=[shape("Cylinder", [0.75, 0.2, 0.15])]),
        obj("Crate", (-2.0, 0.9, -1.4), rot=(0, 25, 10), scale=(1.1, 1.1, 1.1), components=[shape("Box", [0.55, 0.4, 0.22])]),
    ]
    flies = obj("Flies", (0, 2.6, 0), components=[{"type": "ParticleSystem", "fields": {
        "looping": True, "playOnAwake": True, "duration": 2, "rateOverTime": 6, "startLifetime": [1.5, 2.5],
        "startSpeed": [0.3, 0.8], "startSize": [0.08, 0.14], "startColor": [0.05, 0.05, 0.05, 1],
        "endColor": [0.05, 0.05, 0.05, 0], "shape": "Sphere", "shapeRadius": 2.0, "maxParticles": 30}}])
    slots = [obj("Slot%d" % (i + 1), p) for i, p in enumerate(ring(6, 4.2, phase=0.3))]
    return {"_doc": "A dump bonus: a junk heap that shrinks (MotionTime 0 full .. 1 empty) as its pieces are collected.",
            "root": obj(root, components=[{"type": "DumpBonus", "fields": {
                "slots": [ref(root + "/Slots/" + s["name"]) for s in slots],
                "heap": ref(root + "/Heap"), "emptyScale": 0.15}}],
                children=[obj("Heap", children=heap_parts), obj("Slots", children=slots), flies])}


def tornado():
    root = "Tornado"
    funnel = [obj("Ring%d" % i, (0, 0.8 + i * 1.6, 0), scale=(1.6 + i * 1.3, 0.5, 1.6 + i * 1.3),
                  components=[shape("Cylinder", [0.62, 0.66, 0.72, 0.35])]) for i in range(5)]
    whirl = obj("Whirl", (0, 0.2, 0), components=[{"type": "ParticleSystem", "fields": {
        "looping": True, "playOnAwake": True, "duration": 1.5, "rateOverTime": 70, "startLifetime": [1.2, 1.8],
        "startSpeed": [5, 9], "startSize": [0.5, 1.2], "endSizeFactor": 2.6, "startColor": [0.7, 0.72, 0.76, 0.7],
        "endColor": [0.8, 0.8, 0.85, 0], "shape": "Cone", "coneAngle": 22, "shapeRadius": 0.8, "space": "Local",
        "maxParticles": 200}}],
        children=[obj("Debris", (0, 1.5, 0), components=[{"type": "ParticleSystem", "fields": {
            "looping": True, "playOnAwake": True, "duration": 1.0, "rateOverTime": 18, "startLifetime": [1.0, 1.6],
            "startSpeed": [3, 6], "startSize": [0.2, 0.45], "startColor": [0.45, 0.32, 0.2, 1],
            "endColor": [0.45, 0.32, 0.2, 0], "gravity": [0, -2, 0], "shape": "Sphere", "shapeRadius": 2.5,
            "maxParticles": 60}}])])
    slots = [obj("Slot%d" % (i + 1), p) for i, p in enumerate(ring(6, 5.0, phase=0.5))]
    return {"_doc": "A tornado bonus: a whirl of junk (rotating funnel, dust and debris) that loops until its last piece is collected.",
            "root": obj(root, components=[{"type": "TornadoBonus", "fields": {
                "slots": [ref(root + "/Slots/" + s["name"]) for s in slots], "tornadoFx": ref(root + "/Whirl")}}],
                children=[obj("Funnel", components=[{"type": "Rotator", "fields": {"axis": [0, 1, 0], "speed": 240}}],
                              children=funnel),
                          whirl, obj("Slots", children=slots)])}


# ---- characters ------------------------------------------------------------------------------

def character(cid, file, skin, shirt, trousers, hat=None, extra=(), height=1.0):
    root = "Character_" + cid
    h = height
    parts = [
        obj("LegL", (-0.25, 0.45 * h, 0), scale=(0.3, 0.9 * h, 0.3), components=[shape("Cylinder", trousers)]),
        obj("LegR", (0.25, 0.45 * h, 0), scale=(0.3, 0.9 * h, 0.3), components=[shape("Cylinder", trousers)]),
        obj("Body", (0, 1.3 * h, 0), scale=(0.95, 0.95 * h, 0.6), components=[shape("RoundedBox", shirt)]),
        obj("ArmL", (-0.62, 1.3 * h, 0), rot=(0, 0, 12), scale=(0.22, 0.85 * h, 0.22), components=[shape("Capsule", shirt)]),
        obj("ArmR", (0.62, 1.3 * h, 0), rot=(0, 0, -12), scale=(0.22, 0.85 * h, 0.22), components=[shape("Capsule", shirt)]),
        obj("Head", (0, 2.05 * h, 0), scale=(0.55, 0.55, 0.55), components=[shape("Sphere", skin)]),
        obj("EyeL", (-0.11, 2.1 * h, 0.25), scale=(0.08, 0.08, 0.05), components=[shape("Sphere", [0.05, 0.05, 0.05])]),
        obj("EyeR", (0.11, 2.1 * h, 0.25), scale=(0.08, 0.08, 0.05), components=[shape("Sphere", [0.05, 0.05, 0.05])]),
    ]
    if hat:
        parts += hat(h)
    parts += [e(h) for e in extra]
    sign = obj("Exclamation", (0, 3.1 * h, 0), components=[{"type": "Rotator", "fields": {"axis": [0, 1, 0], "speed": 120}}],
               children=[obj("Bar", (0, 0.35, 0), scale=(0.22, 0.6, 0.22), components=[shape("Box", [1, 0.82, 0.1], emission=[0.5, 0.4, 0])]),
                         obj("Dot", (0, -0.15, 0), scale=(0.24, 0.24, 0.24), components=[shape("Sphere", [1, 0.82, 0.1], emission=[0.5, 0.4, 0])])])
    trigger = obj("Trigger", layer=7, components=[
        {"type": "WorldVolume", "fields": {"size": [5, 4, 5], "center": [0, 2, 0], "trigger": True}},
        {"type": "ColliderEventsHandler"}])
    doc = {"_doc": "NPC character %s of primitives: body, the exclamation sign shown while it has something to say, and the trigger the truck drives into." % cid,
           "root": obj(root, scale=(1.7, 1.7, 1.7), components=[{"type": "Character", "fields": {
               "id": cid, "iconForPointer": "character_" + cid.lower(),
               "exclamationSign": ref(root + "/Exclamation"), "trigger": ref(root + "/Trigger")}}],
               children=[obj("Model", children=parts), sign, trigger])}
    write("bonuses/characters/" + file, doc)
    CHARACTERS[cid] = "b7c1e0a4-character-" + cid.lower()
    return file


def cowboy_hat(h):
    return [obj("HatBrim", (0, 2.3 * h, 0), scale=(1.0, 0.06, 1.0), components=[shape("Cylinder", [0.45, 0.3, 0.15])]),
            obj("HatTop", (0, 2.45 * h, 0), scale=(0.5, 0.3, 0.5), components=[shape("Cylinder", [0.45, 0.3, 0.15])])]


def beard(color):
    return lambda h: obj("Beard", (0, 1.88 * h, 0.18), scale=(0.45, 0.35, 0.25), components=[shape("Sphere", color)])


def helmet(h):
    return [obj("Helmet", (0, 2.25 * h, 0), scale=(0.62, 0.35, 0.62), components=[shape("Sphere", [0.85, 0.7, 0.15])]),
            obj("Lamp", (0, 2.3 * h, 0.3), scale=(0.12, 0.12, 0.08), components=[shape("Sphere", [1, 1, 0.8], emission=[0.8, 0.8, 0.5])])]


def pickaxe(h):
    return obj("Pickaxe", (0.8, 1.2 * h, 0.1), rot=(0, 0, -20), scale=(0.08, 1.4, 0.08), components=[shape("Cylinder", [0.5, 0.35, 0.2])])


def cap(h):
    return [obj("Cap", (0, 2.28 * h, 0.05), scale=(0.58, 0.22, 0.62), components=[shape("Sphere", [0.2, 0.5, 0.2])])]


def beanie(h):
    return [obj("Beanie", (0, 2.28 * h, 0), scale=(0.6, 0.35, 0.6), components=[shape("Sphere", [0.75, 0.15, 0.12])])]


def surfboard(h):
    return obj("Board", (-0.5, 1.4 * h, -0.45), rot=(0, 0, 8), scale=(0.55, 2.6, 0.12), components=[shape("RoundedBox", [0.15, 0.75, 0.85])])


def axe(h):
    return obj("Axe", (0.82, 1.1 * h, 0.1), rot=(0, 0, -15), scale=(0.09, 1.2, 0.09), components=[shape("Cylinder", [0.4, 0.28, 0.15])])


def fur(h):
    return obj("Fur", (0, 1.9 * h, 0.05), scale=(0.75, 0.5, 0.6), components=[shape("Sphere", [0.35, 0.25, 0.18])])


character("ManWithBeard", "cowboy.json", [0.93, 0.75, 0.6], [0.75, 0.25, 0.2], [0.25, 0.3, 0.55], cowboy_hat, [beard([0.45, 0.3, 0.18])])
character("Prospector", "prospector.json", [0.9, 0.72, 0.58], [0.55, 0.45, 0.3], [0.3, 0.25, 0.2], helmet, [beard([0.8, 0.8, 0.8]), pickaxe])
character("OldMan", "old_man.json", [0.92, 0.78, 0.66], [0.6, 0.6, 0.65], [0.35, 0.35, 0.4], cap, [beard([0.95, 0.95, 0.95])])
character("BigFoot", "bigfoot.json", [0.4, 0.28, 0.2], [0.38, 0.27, 0.19], [0.36, 0.25, 0.18], None, [fur], height=1.35)
character("Surfer", "surfer.json", [0.85, 0.62, 0.45], [0.95, 0.6, 0.15], [0.15, 0.55, 0.75], None, [surfboard])
character("Lumberman", "lumberman.json", [0.9, 0.7, 0.55], [0.8, 0.15, 0.15], [0.2, 0.25, 0.4], beanie, [beard([0.55, 0.3, 0.12]), axe])

write("bonuses/crate.json", crate())
write("bonuses/dump.json", dump())
write("bonuses/tornado.json", tornado())
write("bonuses/npc_quest.json", {
    "_doc": "The quest object the builders take from the pool; its character and bonus come from the quest's config.",
    "root": obj("NpcQuest", components=[{"type": "NpcQuest", "fields": {
        "alreadyHasQuestText": "QUEST_BUSY",
        "alreadyHasQuestDuration": 3.5}}])})
write("bonuses/speech_panel.json", {
    "_doc": "What a character says: a panel under the money and storage read-outs, hidden while nobody speaks.",
    "root": obj("SpeechPanel", components=[
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"type": "CharacterSpeechView", "fields": {"panel": ref("SpeechPanel/Panel"), "nameText": ref("SpeechPanel/Panel/Name"),
                                                   "lineText": ref("SpeechPanel/Panel/Line")}}],
        children=[obj("Panel", active=False, components=[
            {"type": "RectTransform", "fields": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                                                 "sizeDelta": [660, 170], "anchoredPosition": [0, -140]}},
            {"type": "Image", "fields": {"color": [0.98, 0.95, 0.86, 0.95], "cornerRadius": 22, "raycastTarget": False}}],
            children=[
                obj("Name", components=[
                    {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                         "sizeDelta": [-40, 44], "anchoredPosition": [0, -12]}},
                    {"type": "Text", "fields": {"text": "", "fontSize": 30, "color": [0.75, 0.35, 0.1, 1], "alignment": 3}}]),
                obj("Line", components=[
                    {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -70],
                                                         "anchoredPosition": [0, -22]}},
                    {"type": "Text", "fields": {"text": "", "fontSize": 27, "color": [0.2, 0.17, 0.12, 1], "alignment": 3}}])])])})


# ---- the content table -----------------------------------------------------------------------

P = "pair_"
content = {
    "_doc": [
        "Bonuses and NPC quests. Built by BonusesInstaller; checked by junkhauler --check-data. See README.md here.",
        "Bonuses: Name, Template (catalogue id of a bonus prefab), OneTime (collected once per player; its completion",
        "  is stored under \"BonusSpawner.WasCompleted_\" + SaveId), SaveId (unique among one-time bonuses), Trash",
        "  (trash model pairs, placed slot by slot in turn).",
        "Groups: Name, Location (LocationType), SpawnInterval (s between two bonuses; the first comes after half),",
        "  Points: Position [x, y, z] m from the location's centre, RotationY (degrees, optional), Bonus (a Name above).",
        "Quests: Name, QuestId (CowboyBoxQuest, ProspectorQuest or RandomQuest), Bonus, TrashInsideBonus (pairs that",
        "  replace the bonus's own), RewardTrash (optional, unused by the logic), Character (catalogue id of the",
        "  character prefab), StartDialog / CompleteDialog (optional): {Character (CharacterId), Text, Duration s}.",
        "QuestBuilders: one per location with quests: Location, SpawnTimings (s: the n-th random quest waits the",
        "  n-th timing, the last repeats), MaxQuestsAmount, QuestTemplate (catalogue id), BusyLine (said when the player",
        "  holds another quest; its Character is replaced by the speaker's), NpcPositions and BonusPositions (m from",
        "  the centre; a random quest takes a free NPC spot and the free bonus spot farthest from it), RandomQuests",
        "  (Names of RandomQuest quests), PreparedQuests: {Quest, NpcPosition, BonusPosition} for the tutorial."
    ],
    "Bonuses": [
        {"Name": "crate", "Template": IDS["crate"], "OneTime": False,
         "Trash": [P + "polygon_trash_1", P + "polygon_trash_3", P + "polygon_trash_4"]},
        {"Name": "dump", "Template": IDS["dump"], "OneTime": False,
         "Trash": [P + "polygon_trash_5", P + "polygon_trash_6"]},
        {"Name": "tornado", "Template": IDS["tornado"], "OneTime": False,
         "Trash": [P + "canyon_trash_1", P + "canyon_trash_2"]},
        {"Name": "volcano_crate", "Template": IDS["crate"], "OneTime": False,
         "Trash": [P + "volcano_trash_1", P + "volcano_trash_2", P + "volcano_trash_3"]},
        {"Name": "glacier_tornado", "Template": IDS["tornado"], "OneTime": False,
         "Trash": [P + "glacier_trash_1", P + "glacier_trash_2", P + "glacier_trash_3"]},
        {"Name": "treasure_crate", "Template": IDS["crate"], "OneTime": True, "SaveId": "canyon_treasure",
         "Trash": [P + "polygon_s1_gold", P + "polygon_s2_gold"]},
        {"Name": "quest_crate", "Template": IDS["crate"], "OneTime": False, "Trash": [P + "polygon_trash_1"]},
        {"Name": "quest_dump", "Template": IDS["dump"], "OneTime": False, "Trash": [P + "polygon_trash_5"]},
        {"Name": "quest_tornado", "Template": IDS["tornado"], "OneTime": False, "Trash": [P + "polygon_trash_6"]},
    ],
    "Groups": [
        {"Name": "POLYGON", "Location": "POLYGON", "SpawnInterval": 600,
         "Points": [{"Position": [12, 0, -20], "Bonus": "crate"}, {"Position": [-12, 0, 16], "Bonus": "dump"},
                    {"Position": [-44, 0, -8], "Bonus": "tornado", "RotationY": 30}]},
        {"Name": "CANYON", "Location": "CANYON", "SpawnInterval": 2400,
         "Points": [{"Position": [-8, 0, -20], "Bonus": "tornado"}, {"Position": [12, 0, -8], "Bonus": "crate"},
                    {"Position": [-48, 0, 44], "Bonus": "treasure_crate"}]},
        {"Name": "VOLCANO", "Location": "VOLCANO", "SpawnInterval": 3600,
         "Points": [{"Position": [-8, 0, -28], "Bonus": "volcano_crate"}, {"Position": [-36, 0, 8], "Bonus": "dump"}]},
        {"Name": "GLACIER", "Location": "GLACIER", "SpawnInterval": 3600,
         "Points": [{"Position": [8, 0, 20], "Bonus": "glacier_tornado"}, {"Position": [-8, 0, 32], "Bonus": "crate"},
                    {"Position": [-36, 0, 8], "Bonus": "dump"}]},
    ],
    "Quests": [
        {"Name": "cowboy_box", "QuestId": "CowboyBoxQuest", "Bonus": "quest_crate",
         "TrashInsideBonus": [P + "polygon_trash_1", P + "polygon_trash_3"], "Character": "CHAR:ManWithBeard",
         "StartDialog": {"Character": "ManWithBeard", "Text": "QUEST_COWBOY_START", "Duration": 5},
         "CompleteDialog": {"Character": "ManWithBeard", "Text": "QUEST_COWBOY_DONE", "Duration": 4}},
        {"Name": "prospector", "QuestId": "ProspectorQuest", "Bonus": "quest_dump",
         "TrashInsideBonus": [P + "polygon_s1_gold", P + "polygon_trash_4"], "Character": "CHAR:Prospector",
         "StartDialog": {"Character": "Prospector", "Text": "QUEST_PROSPECTOR_START", "Duration": 5},
         "CompleteDialog": {"Character": "Prospector", "Text": "QUEST_PROSPECTOR_DONE", "Duration": 4}},
        {"Name": "old_man_tornado", "QuestId": "RandomQuest", "Bonus": "quest_tornado",
         "TrashInsideBonus": [P + "polygon_trash_6", P + "polygon_trash_5"], "Character": "CHAR:OldMan",
         "StartDialog": {"Character": "OldMan", "Text": "QUEST_OLDMAN_START", "Duration": 5},
         "CompleteDialog": {"Character": "OldMan", "Text": "QUEST_OLDMAN_DONE", "Duration": 4}},
        {"Name": "bigfoot_crate", "QuestId": "RandomQuest", "Bonus": "quest_crate",
         "TrashInsideBonus": [P + "polygon_trash_3", P + "polygon_trash_4"], "Character": "CHAR:BigFoot",
         "StartDialog": {"Character": "BigFoot", "Text": "QUEST_BIGFOOT_START", "Duration": 5},
         "CompleteDialog": {"Character": "BigFoot", "Text": "QUEST_BIGFOOT_DONE", "Duration": 4}},
        {"Name": "surfer_dump", "QuestId": "RandomQuest", "Bonus": "quest_dump",
         "TrashInsideBonus": [P + "polygon_trash_1", P + "polygon_trash_6"], "Character": "CHAR:Surfer",
         "StartDialog": {"Character": "Surfer", "Text": "QUEST_SURFER_START", "Duration": 5},
         "CompleteDialog": {"Character": "Surfer", "Text": "QUEST_SURFER_DONE", "Duration": 4}},
        {"Name": "lumberman_tornado", "QuestId": "RandomQuest", "Bonus": "quest_tornado",
         "TrashInsideBonus": [P + "polygon_trash_4", P + "polygon_trash_5"], "Character": "CHAR:Lumberman",
         "StartDialog": {"Character": "Lumberman", "Text": "QUEST_LUMBERMAN_START", "Duration": 5},
         "CompleteDialog": {"Character": "Lumberman", "Text": "QUEST_LUMBERMAN_DONE", "Duration": 4}},
    ],
    "QuestBuilders": [
        {"Location": "POLYGON", "SpawnTimings": [150, 300, 420, 480, 480, 480, 600, 1800, 3600], "MaxQuestsAmount": 2, "QuestTemplate": IDS["quest"],
         "BusyLine": {"Character": "OldMan", "Text": "QUEST_BUSY", "Duration": 3.5},
         "NpcPositions": [[12, 0, 12], [-12, 0, -12], [16, 0, -8], [-16, 0, -8]],
         "BonusPositions": [[12, 0, 48], [-8, 0, -48], [-12, 0, 40], [8, 0, -32], [48, 0, -16]],
         "RandomQuests": ["old_man_tornado", "bigfoot_crate", "surfer_dump", "lumberman_tornado"],
         "PreparedQuests": [
             {"Quest": "cowboy_box", "NpcPosition": [8, 0, -16], "BonusPosition": [8, 0, -44]},
             {"Quest": "prospector", "NpcPosition": [-12, 0, 8], "BonusPosition": [12, 0, 40]}]},
    ],
}
for q in content["Quests"]:
    q["Character"] = CHARACTERS[q["Character"][5:]]
write("bonuses/bonuses.json", content)

# ---- what the catalogue needs (printed; catalog.json is edited by hand) ----------------------
entries = [(IDS["crate"], "bonuses/crate.json"), (IDS["dump"], "bonuses/dump.json"), (IDS["tornado"], "bonuses/tornado.json"),
           (IDS["quest"], "bonuses/npc_quest.json")]
for cid, gid in CHARACTERS.items():
    entries.append((gid, "bonuses/characters/" + {"ManWithBeard": "cowboy", "Prospector": "prospector", "OldMan": "old_man",
                                                   "BigFoot": "bigfoot", "Surfer": "surfer", "Lumberman": "lumberman"}[cid] + ".json"))
for gid, f in entries:
    print('    { "id": "%s", "kind": "prefab", "file": "%s" },' % (gid, f))
