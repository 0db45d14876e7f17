#!/usr/bin/env python3
"""Lays out the desktop's dialogs (the pause menu, the controls screen, display and accessibility)
in the house style of dialog_layouts.py and writes their prefab documents under assets/ui/dialogs/.
Edit the layout here and run it again:
    python3 tools/layouts/desktop_layouts.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dialog_layouts import ASSETS, BLUE, BODY, GREEN, MUTED as GREY, PANEL as HEADER, ROW, WHITE  # noqa: E402

A = os.path.join(ASSETS, "ui", "dialogs") + os.sep
def rt(amin,amax,size,pos=(0,0),pivot=None):
    f={"anchorMin":list(amin),"anchorMax":list(amax),"sizeDelta":list(size),"anchoredPosition":list(pos)}
    if pivot: f["pivot"]=list(pivot)
    return {"type":"RectTransform","fields":f}
def img(color,radius=None,raycast=True,sprite=None):
    f={"color":color}
    if radius is not None: f["cornerRadius"]=radius
    if not raycast: f["raycastTarget"]=False
    if sprite: f["sprite"]=sprite
    return {"type":"Image","fields":f}
def text(t,size,color=WHITE,align=4,term=None,bold=False):
    c=[{"type":"Text","fields":{"text":t,"fontSize":size,"color":color,"alignment":align,**({"bold":True} if bold else {})}}]
    if term: c.append({"type":"LocalizedText","fields":{"term":term}})
    return c
def node(name,comps,children=None,doc=None):
    n={"name":name,"components":comps}
    if doc: n["_doc"]=doc
    if children: n["children"]=children
    return n
def label(name,t,size,amin,amax,sz,pos,term=None,align=4,color=WHITE):
    return node(name,[rt(amin,amax,sz,pos)]+text(t,size,color,align,term))
def padlabel(pad):
    """The controller's button for a row: a plain name ("A", "Start") or (text, term)."""
    t,term=(pad,None) if isinstance(pad,str) else pad
    return label("Pad",t,22,(0,0.5),(0,0.5),(140,46),(590,0),term,4,GREY)
def button(name,amin,amax,sz,pos,color,caption=None,term=None,size=34,extra=None):
    ch=[]
    if caption is not None:
        ch=[label("Label",caption,size,(0,0),(1,1),(0,0),(0,0),term)]
    return node(name,[rt(amin,amax,sz,pos),img(color,18),{"type":"Button"}]+(extra or []),ch)
def header(title,term,width):
    return node("Header",[rt((0.5,1),(0.5,1),(width,110),(0,-55)),img(HEADER,30,False)],[label("Title",title,48,(0.5,0.5),(0.5,0.5),(width-200,90),(0,0),term)])
def close_button():
    return node("CloseButton",[rt((1,1),(1,1),(76,76),(-56,-55)),img([0.95,0.95,0.97,1],38),{"type":"Button"}],
                [node("Icon",[rt((0.5,0.5),(0.5,0.5),(47.12,47.12)),img(WHITE,raycast=False,sprite="cross")])])
def dialog(name,doc,comp,fields,width,height,children):
    root=node(name,[rt((0,0),(1,1),(0,0)),{"type":"CanvasGroup"},img([0,0,0,0.65]),{"type":comp,"fields":{"body":{"ref":name+"/Body"},**fields}}],
              [node("Body",[rt((0.5,0.5),(0.5,0.5),(width,height)),img(BODY,30)],children)])
    return {"_doc":doc,"root":root}
def save(fname,d):
    d["_doc"]+=" Laid out by tools/layouts/desktop_layouts.py."
    with open(A+fname,'w') as f:
        json.dump(d,f,indent=1,ensure_ascii=False)
        f.write('\n')
    print("wrote ui/dialogs/"+fname)

# ---- pause menu
P="PauseMenuDialog"
items=[("ResumeButton","Resume","PAUSE_RESUME",GREEN),("SettingsButton","Settings","PAUSE_SETTINGS",ROW),
       ("ControlsButton","Controls","PAUSE_CONTROLS",ROW),("QuitButton","Quit game","PAUSE_QUIT",ROW)]
ch=[header("PAUSED","PAUSE_TITLE",560)]
for i,(n,c,t,col) in enumerate(items):
    ch.append(button(n,(0.5,1),(0.5,1),(460,96),(0,-190-i*118),col,c,t,36))
ch.append(label("Hint","Esc or B: back to the game",24,(0.5,0),(0.5,0),(500,50),(0,40),"PAUSE_HINT",4,GREY))
save("pause_menu.json",dialog(P,"The pause menu: the game stands still behind it. Resume, the settings, the controls screen, quit. Esc / B resumes as well.",
    "PauseMenuDialog",{"resumeButton":{"ref":P+"/Body/ResumeButton"},"settingsButton":{"ref":P+"/Body/SettingsButton"},
    "controlsButton":{"ref":P+"/Body/ControlsButton"},"quitButton":{"ref":P+"/Body/QuitButton"}},560,720,ch))

# ---- controls
C="ControlsDialog"
actions=[("SteerUp","Drive up","CONTROLS_STEER_UP",("D-pad up","PAD_DPAD_UP")),("SteerDown","Drive down","CONTROLS_STEER_DOWN",("D-pad down","PAD_DPAD_DOWN")),
         ("SteerLeft","Steer left","CONTROLS_STEER_LEFT",("D-pad left","PAD_DPAD_LEFT")),("SteerRight","Steer right","CONTROLS_STEER_RIGHT",("D-pad right","PAD_DPAD_RIGHT")),
         ("Confirm","Confirm","CONTROLS_CONFIRM","A"),("Back","Back / close","CONTROLS_BACK","B"),("Pause","Pause","CONTROLS_PAUSE","Start"),
         ("FocusNext","Next button","CONTROLS_FOCUS_NEXT","RB")]
fixed=[("Stick","Drive","CONTROLS_DRIVE","Mouse / touch","CONTROLS_DRAG",("Left stick","PAD_LEFT_STICK")),
       ("Fullscreen","Full screen","CONTROLS_FULLSCREEN","F11, Alt+Enter",None,"-"),
       ("Move","Move focus","CONTROLS_MOVE_FOCUS","Arrows in menus","CONTROLS_ARROWS",("D-pad","PAD_DPAD"))]
W=700; rowh=62; top=-150
ch=[header("CONTROLS","CONTROLS_TITLE",W),close_button(),
    label("KeyboardHead","Keyboard",28,(0,1),(0,1),(280,44),(400,top+10),"CONTROLS_KEYBOARD",4,GREY),
    label("PadHead","Controller",28,(0,1),(0,1),(150,44),(600,top+10),"CONTROLS_PAD",4,GREY)]
keyrefs=[]
for i,(a,cap,term,pad) in enumerate(actions):
    y=top-40-i*rowh
    row=node(a,[rt((0.5,1),(0.5,1),(W-40,rowh-8),(0,y)),img(ROW,16,False)],[
        label("Caption",cap,28,(0,0.5),(0,0.5),(220,50),(125,0),term,3),
        button("Key1",(0,0.5),(0,0.5),(130,46),(330,0),HEADER,"W",None,26),
        button("Key2",(0,0.5),(0,0.5),(130,46),(470,0),HEADER,"Up",None,26),
        padlabel(pad)])
    ch.append(row)
    keyrefs+= [{"ref":f"{C}/Body/{a}/Key1"},{"ref":f"{C}/Body/{a}/Key2"}]
for j,(n,cap,term,keys,kterm,pad) in enumerate(fixed):
    y=top-40-(len(actions)+j)*rowh
    ch.append(node(n,[rt((0.5,1),(0.5,1),(W-40,rowh-8),(0,y)),img(ROW,16,False)],[
        label("Caption",cap,28,(0,0.5),(0,0.5),(220,50),(125,0),term,3),
        label("Keys",keys,22,(0,0.5),(0,0.5),(270,50),(400,0),kterm,4,GREY),
        padlabel(pad)]))
H=150+40+(len(actions)+len(fixed))*rowh+150
ch.append(label("Hint","Press a key's button to choose another key.",24,(0.5,0),(0.5,0),(W-60,44),(0,120),"CONTROLS_HINT",4,GREY))
ch.append(button("ResetButton",(0.5,0),(0.5,0),(300,70),(0,55),BLUE,"Default keys","CONTROLS_RESET",28))
save("controls.json",dialog(C,"The controls screen: keyboard and controller side by side; the key buttons rebind (press one, then the new key; Esc cancels). keyButtons: two per action in the order up, down, left, right, confirm, back, pause, next button.",
    "ControlsDialog",{"closeButton":{"ref":C+"/Body/CloseButton"},"resetButton":{"ref":C+"/Body/ResetButton"},"keyButtons":keyrefs,"hintText":{"ref":C+"/Body/Hint"}},W,H,ch))

# ---- display & accessibility
D="DisplaySettingsDialog"
rows=[("Fullscreen","Full screen","DISPLAY_FULLSCREEN","fullscreenButton"),("Vsync","Vsync","DISPLAY_VSYNC","vsyncButton"),
      ("FrameCap","Frame cap","DISPLAY_FRAME_CAP","frameCapButton"),("TextSize","Text size","ACCESS_TEXT_SIZE","textSizeButton"),
      ("ReducedMotion","Reduced motion","ACCESS_REDUCED_MOTION","reducedMotionButton"),("Captions","Captions","ACCESS_CAPTIONS","captionsButton")]
W=660; ch=[header("DISPLAY","DISPLAY_TITLE",W),close_button()]
fields={"closeButton":{"ref":D+"/Body/CloseButton"},"controlsButton":{"ref":D+"/Body/ControlsButton"}}
for i,(n,cap,term,field) in enumerate(rows):
    y=-180-i*108
    ch.append(node(n,[rt((0.5,1),(0.5,1),(600,96),(0,y)),img(ROW,20,False)],[
        label("Caption",cap,32,(0,0.5),(0,0.5),(330,60),(190,0),term,3),
        button("Value",(1,0.5),(1,0.5),(200,60),(-120,0),BLUE,"ON",None,28)]))
    fields[field]={"ref":f"{D}/Body/{n}/Value"}
H=180+len(rows)*108+150
ch.append(button("ControlsButton",(0.5,0),(0.5,0),(360,76),(0,70),HEADER,"Controls","PAUSE_CONTROLS",30))
save("display_settings.json",dialog(D,"Display and accessibility: each value button steps through its values (full screen, vsync, frame cap, text size 100/125/150 %, reduced motion, captions); the controls screen below.",
    "DisplaySettingsDialog",fields,W,H,ch))
