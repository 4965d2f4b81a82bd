#!/usr/bin/env python3
# Wall 0's hearth group: the fireplace, the left window, the left cupboard, the stockings, the
# rocking chair and the pigeon corpse. Draws every picture into content/art/wall0/ and writes the
# scene file content/scenes/10_wall0_hearth.json.
#
#     python3 tools/artgen/wall0/hearth.py [--no-item-images]
#
# The chimney-breast mask is a copy of the wall-0 background: rerun this after changing
# tools/artgen/walls/wall0.py so that the two stay identical.
import os
import sys

from hearth_lib import *
import hearth_props as P
import hearth_views as V
from hearth_scene import Obj, hotspot, zoom, get_item, W0
from hmart import content, scene as hscene

SCENE = content.scenes('10_wall0_hearth.json')


def art():
    """Writes every picture; returns {name: Prop} for the scene's sprites."""
    docs = {}

    def keep(doc, note):
        doc.write_svg(note)
        docs[doc.name] = doc
    keep(P.rocking_chair(), 'Rocking chair in front of the left cupboard, wall 0; rocks about its rockers\' contact point.')
    for d in P.sock_files():
        keep(d, 'Stocking of wall 0 (all three slots use this one picture); knife_mask is the same stocking '
                'without its loop, laid over the knife blade.')
    keep(P.dead_finger(), 'Dead finger hidden in the right stocking; pivot at its base.')
    keep(P.knife(), 'Carving knife standing in the right stocking.')
    keep(P.candle_cups(), 'Four votive cups hanging from the mantel garland (the sock rounds light them).')
    for i in range(4):
        keep(P.candle_flame(i), 'Flame of votive cup %d.' % (i + 1))
    keep(P.stuffed_stockings(), 'The three stockings stuffed with presents, over the plain ones.')
    keep(P.cupboard_closed(), 'Closed doors of the low left cupboard.')
    keep(P.padlock(), 'Dial padlock on a band of the cupboard doors; the dial strips show through its windows.')
    keep(P.unlock_fx(), 'The padlock springing open.')
    keep(P.dial_strip(), 'Dial strip of the left cupboard padlock, drawn in the units of its 0.06 window parent.')
    keep(P.dial_arrow(True), 'Up button of a padlock dial.')
    keep(P.dial_arrow(False), 'Down button of a padlock dial.')
    keep(V.night_sky(), 'The night outside the left window, cut to its glass.')
    keep(V.moon(False), 'The moon outside the left window.')
    keep(V.moon(True), 'The full blood moon (same frame as the moon).')
    keep(V.flake(), 'One snowflake outside the left window.')
    cx, cy = V.CLAP
    keep(V.ghost_hand('clap_hand_l', cx - 52, cy, False, 31), 'Left clapping hand outside the window.')
    keep(V.ghost_hand('clap_hand_r', cx + 52, cy, True, 32), 'Right clapping hand outside the window.')
    bx, by = V.BLIND
    keep(V.ghost_hand('blind_hand_l', bx - 90, by, False, 33, pressed=True), 'Left hand pressed to the glass.')
    keep(V.ghost_hand('blind_hand_r', bx + 90, by, True, 34, pressed=True), 'Right hand pressed to the glass.')
    keep(V.ghost_hand('blind_cover_l', bx - 90, by, False, 35, dark=True), 'Left hand covering the view.')
    keep(V.ghost_hand('blind_cover_r', bx + 90, by, True, 36, dark=True), 'Right hand covering the view.')
    keep(V.rabbit(), 'White rabbit outside the left window.')
    keep(V.window_frame(), 'Sashes, muntins and frost of the left window, over the outside objects.')
    keep(V.handprints(), 'Handprints smeared on the glass.')
    keep(V.sill_snow(), 'Snow heaped on the left window sill.')
    keep(V.icicle(), 'Icicle lying in the sill snow.')
    keep(V.grate(), 'Iron fire grate.')
    keep(V.frame_piece_in_grate(), 'Broken frame pieces laid in the grate.')
    keep(V.fireplace_fire(), 'The fire in the grate.')
    keep(V.smoke_puff(), 'One puff of smoke (scaled 0.3 to 0.5 when it is spawned).')
    keep(V.santa_falling(), 'Santa falling down the flue.')
    keep(V.santa_in_fire(), 'Santa lying in the fire.')
    keep(V.cross_on_santa(), 'The upside-down cross laid on Santa.')
    keep(V.cupboard_open(), 'The left cupboard with its doors open.')
    keep(V.matches(), 'Box of matches.')
    keep(V.empty_glass(), 'Empty cut-glass tumbler.')
    keep(V.corpse_body(), 'Dead pigeon in its torn cocoon.')
    keep(V.heart('heart_moving', 1300, -912, 41, beat=True), 'Pigeon heart in the split chest.')
    keep(V.heart('heart_out', 1360, -932, 42), 'Pigeon heart pushed out (same heart, 60, -20 on).')
    clip = [(-805, -234), (805, -234), (805, -110), (640, -110), (628, 600), (318, 745), (318, 765), (-318, 765),
            (-318, 745), (-628, 600), (-640, -110), (-805, -110)]
    background_copy('chimney_breast_front', (-810, -240, 810, 770), clip,
                    'Chimney breast and mantel of the wall-0 background, copied exactly (made by '
                    'tools/artgen/wall0/hearth.py from wall0.py): drawn over the falling Santa so that he shows only '
                    'below the mantel.')
    return docs


def sprite(docs, name, order, **extra):
    return docs[name].sprite(order, **extra)


def pos(docs, name):
    return docs[name].pivot


def scene(docs, item_images=True):
    S = lambda n, o, **e: sprite(docs, n, o, **e)
    at = lambda n: pos(docs, n)
    objs = []

    # ---- overview hotspots
    objs.append(hotspot('FireplaceHotspotA', (0, -780, 1100, 560), components=[zoom('Fireplace', 0, -640, 2.5)]))
    objs.append(hotspot('FireplaceHotspotB', (0, -780, 1100, 560), active=False,
                        components=[zoom('Fireplace', 0, -200, 1.5)]))
    objs.append(hotspot('LeftWindowHotspot', (-1250, 250, 700, 1000), components=[zoom('Left Window', -1250, 250, 3)]))
    chair = W0 + '/RockingChair'
    objs.append(hotspot('LeftCupboardHotspot', (-1250, -700, 700, 700), components=[
        zoom('Left Cupboard', -1250, -700, 3.5, transparencyOffObjects=[chair], colliderOffObjects=[chair])]))
    # x3: the right stocking stays clear of the inventory column.
    objs.append(hotspot('SocksHotspot', (0, -310, 1000, 340), components=[zoom('Socks', 0, -320, 3)]))

    # ---- rocking chair: pivot on the floor where the rockers touch it
    objs.append(Obj('RockingChair', at('rocking_chair'), -21, sprite=S('rocking_chair', 60),
                    collider=(320, 560, 0, 280), components=[
                        {'type': 'KeepShakeRotate', 'startShake': False, 'smoothStep': True, 'rotateObject': '.',
                         'time': 1.1, 'moveZ': 6, 'delayTime': 0},
                        {'type': 'OnClickSFX', 'sfxNumber': 20, 'colliderOff': False}]))

    # ---- stockings ("Socks")
    sock_sprite = S('stocking', 32)
    sock_box = (200, 262, 32, -22)
    socks = []
    for name, x in (('SockL', -330), ('SockM', 0), ('SockR', 330)):
        socks.append(Obj(name, (x, P.SOCK_Y), -7, sprite=dict(sock_sprite), collider=sock_box, components=[
            {'type': 'SocksPuzzle', 'nowPosition': 'Socks', 'answer': name == 'SockM', 'finger': '../SockM/DeadFinger',
             'fingerX': 0, 'fingerY': 90, 'fingerZ': 15, 'fingerTime': 0.9, 'socks': ['../SockL', '../SockM', '../SockR'],
             'mixTime': [0.45, 0.32, 0.22, 0.15], 'level': ['../SockCandle%d' % (i + 1) for i in range(4)],
             'knife': '../SockM/Knife', 'knifeMask': '../SockM/KnifeMask'}]))
    sm = socks[1]
    sm.add(Obj('DeadFinger', at('dead_finger'), -6, sprite=S('dead_finger', 31)))
    kx, ky = at('knife')
    sm.add(Obj('Knife', (kx, ky), -9, active=False, sprite=S('knife', 33), collider=(64, 84, -20, 122),
               components=[get_item('Knife', item_images)]))
    sm.add(Obj('KnifeMask', at('knife_mask'), -7, active=False, sprite=S('knife_mask', 34)))
    objs.extend(socks)
    objs.append(Obj('SockCandleCups', at('sock_candle_cups'), -2, sprite=S('sock_candle_cups', 14)))
    for i in range(4):
        n = 'sock_candle_%d' % (i + 1)
        objs.append(Obj('SockCandle%d' % (i + 1), at(n), -2, active=False, sprite=S(n, 15)))
    objs.append(Obj('StuffedStockings', at('stuffed_stockings'), -10, active=False, sprite=S('stuffed_stockings', 36),
                    collider=(1000, 340),
                    components=[{'type': 'OnClickTextPrint', 'textNumber': 23, 'textTime': 3}]))

    # ---- "Fireplace"
    objs.append(Obj('ChimneyBreastFront', (0, 265), -4,
                    sprite={'image': 'wall0/chimney_breast_front.svg', 'order': 8}))
    objs.append(Obj('GrateHotspot', at('fireplace_grate'), -6, sprite=S('fireplace_grate', 30),
                    collider=(580, 180, 0, 10), components=[
                        {'type': 'UseItem', 'nowPosition': 'Fireplace', 'itemString': 'Frame piece',
                         'trueTextNumber': 18, 'trueTextTime': 3, 'trueOnObjects': [W0 + '/FramePieceInGrate'],
                         'falseTextNumber': 0, 'falseSoundNumber': 0}]))
    objs.append(Obj('FramePieceInGrate', at('frame_piece_in_grate'), -5, active=False,
                    sprite=S('frame_piece_in_grate', 31)))
    fire = Obj('FireplaceFire', at('fireplace_fire'), -5, active=False, sprite=S('fireplace_fire', 32))
    smoke = Obj('FireSmokeSource', (-20, -640), -5)
    smoke.add(Obj('SmokePuffTemplate', (-20, -640), -5, active=False, sprite=S('smoke_puff', 33)))
    fire.add(smoke)
    objs.append(fire)
    objs.append(Obj('SantaFalling', (0, 200), -3, active=False, sprite=S('santa_falling', 5)))
    santa = Obj('SantaInFire', (0, -780), -9, active=False, sprite=S('santa_in_fire', 34),
                collider=(560, 330, -120, 20),
                components=[{'type': 'OnClickTextPrint', 'textNumber': 36, 'textTime': 3}])
    santa.add(Obj('CrossOnSanta', at('cross_on_santa'), -9, active=False, sprite=S('cross_on_santa', 35)))
    objs.append(santa)

    # ---- "Left Window": outside 12-20, frame 21, on the glass and the sill 22, icicle 30
    objs.append(Obj('NightSky', at('night_sky'), -1, sprite=S('night_sky', 12)))
    objs.append(Obj('Moon', at('moon'), -6, sprite=S('moon', 13), collider=(100, 100),
                    components=[{'type': 'BloodMoon', 'schale': 0.06, 'schaleTime': 0.1,
                                 'snowGlobeMoon': W0 + '/GlobeIntact/GlobeSky/GlobeMoon',
                                 'bloodMoon': W0 + '/BloodMoonFull'}]))
    objs.append(Obj('BloodMoonFull', at('blood_moon_full'), -6, active=False, sprite=S('blood_moon_full', 14),
                    components=[{'type': 'StartSFX', 'sfxNumber': 60, 'delayTime': 0, 'colliderOff': False}]))
    objs.append(Obj('WindowRabbit', at('window_rabbit'), -2, active=False, sprite=S('window_rabbit', 15)))
    # The snow falls past the window from the night the snowman is made: it comes with the sill's snow.
    # Flakes fall from local y 291 to -306 within x -291 .. 290; scaled 0.79 about (-1250, 320) that
    # is the width of the glass, from its top edge down to the snowy ground, where they melt in.
    snow = Obj('WindowSnowFall', (-1250, 320), -2, scale=0.79,
               components=[{'type': 'WindowSnow', 'snowParent': '.', 'snowOriginal': 'WindowFlakeTemplate',
                            'snowMoveMinTime': 3, 'snowMoveMaxTime': 5, 'snowInterval': 0.3}])
    snow.add(Obj('WindowFlakeTemplate', (-1250, 320), -2, active=False, sprite=S('window_flake', 16)))
    # The pair claps at heights about its resting place, so it hangs from an anchor there.
    clap_anchor = Obj('ClapHandsAnchor', V.CLAP, -7)
    clap = Obj('ClapHandsPair', V.CLAP, -7, collider=(210, 220),
               components=[{'type': 'WindowClap', 'nowPosition': 'Left Window', 'hands': ['ClapHandL', 'ClapHandR'],
                            'clapMoveX': 24, 'clapMoveY': 6, 'clapTime': 0.16, 'answers': [2, 1, 0, 2, 1, 0],
                            'handHeight': [-30, 0, 30], 'beforeHand': '.', 'blindfoldHand': '../../BlindHands'}])
    clap.add(Obj('ClapHandL', at('clap_hand_l'), -7, sprite=S('clap_hand_l', 18)),
             Obj('ClapHandR', at('clap_hand_r'), -7, sprite=S('clap_hand_r', 18)))
    clap_anchor.add(clap)
    objs.append(clap_anchor)
    cover = {'type': 'BlindfoldHand', 'nowPosition': 'Left Window', 'hands': ['BlindHandL', 'BlindHandR'],
             'handMoveY': 20, 'handMoveTime': 0.6, 'delayTime1': 0.8, 'handsBlind': ['BlindCoverL', 'BlindCoverR'],
             'targetX': [200, 90], 'targetY': [-40, -60], 'targetScale': [4, 14], 'moveTime': [1.2, 0.35],
             'fadeInTime': 0.3, 'windowZoom': W0 + '/LeftWindowHotspot', 'nextHand': W0 + '/HandprintsOnGlass',
             'delayTime2': 2.5, 'fadeOutTime': 1.5}
    blind = Obj('BlindHands', V.BLIND, -2, active=False, collider=(320, 220), components=[cover])
    blind.add(Obj('BlindHandL', at('blind_hand_l'), -2, sprite=S('blind_hand_l', 19)),
              Obj('BlindHandR', at('blind_hand_r'), -2, sprite=S('blind_hand_r', 19)),
              Obj('BlindCoverL', at('blind_cover_l'), -2, active=False, sprite=S('blind_cover_l', 20)),
              Obj('BlindCoverR', at('blind_cover_r'), -2, active=False, sprite=S('blind_cover_r', 20)))
    objs.append(blind)
    objs.append(Obj('WindowFrame', at('window_frame'), -3, sprite=S('window_frame', 21)))
    objs.append(Obj('HandprintsOnGlass', at('handprints_on_glass'), -3, active=False,
                    sprite=S('handprints_on_glass', 22)))
    sill = Obj('LeftSillSnow', at('left_sill_snow'), -3, active=False, sprite=S('left_sill_snow', 22))
    sill.add(Obj('Icicle', at('icicle'), -8, sprite=S('icicle', 30), collider=(270, 60),
                 components=[get_item('Icicle', item_images)]))
    sill.add(snow)
    objs.append(sill)

    # ---- "Left Cupboard"
    objs.append(Obj('LeftCupboardClosed', at('left_cupboard_closed'), -2, sprite=S('left_cupboard_closed', 12)))
    lock = Obj('LeftCupboardPadlock', P.LOCK, -5, sprite=S('left_cupboard_padlock', 32))
    win = Obj('LCDials', P.LOCK, -5, scale=0.06)
    for i, dx in enumerate(P.DIAL_DX):
        d = Obj('LCDial%d' % (i + 1), sprite=S('lc_dial', 31))
        d.local = (dx / 0.06, P.Y0, 0)
        win.add(d)
    lock.add(win)
    lock_path = W0 + '/LeftCupboardPadlock'
    dials = [lock_path + '/LCDials/LCDial%d' % (i + 1) for i in range(4)]

    def dial_arrow(i, up):
        other = ('LCDown%d' if up else 'LCUp%d') % (i + 1)
        return {'type': 'MatchPasswordArrow_Zoom', 'clear': W0 + '/LeftCupboardUnlockFx', 'up': up, 'order': i,
                'setArrow': lock_path + '/' + other, 'dialNumbers': dials, 'answer': [2, 4, 1, 2]}
    for i, dx in enumerate(P.DIAL_DX):
        lock.add(Obj('LCUp%d' % (i + 1), (P.LOCK[0] + dx, P.LOCK[1] + 44), -8, sprite=S('lc_arrow_up', 33),
                     collider=(40, 32), components=[dial_arrow(i, True)]))
    for i, dx in enumerate(P.DIAL_DX):
        lock.add(Obj('LCDown%d' % (i + 1), (P.LOCK[0] + dx, P.LOCK[1] - 44), -8, sprite=S('lc_arrow_down', 33),
                     collider=(40, 32), components=[dial_arrow(i, False)]))
    objs.append(lock)
    # The padlock springing open runs the opening: the same framing of the cupboard, now open.
    unlock = {'type': 'MatchPasswordClear_Zoom', 'clearChangePosition': 'Left Cupboard',
              'clearArrow_1Up_2Middle_3Down': 1, 'clearZoomBackGround': W0,
              'clearBackGroundX': 4375, 'clearBackGroundY': 2450, 'clearBackGroundScaleX': 3.5,
              'clearBackGroundScaleY': 3.5, 'clearOnObjects': [W0 + '/LeftCupboardOpen'],
              'clearOffObjects': [W0 + '/LeftCupboardClosed', lock_path]}
    # The burst rests hidden again once the fade back (0.7 + 0.15 + 0.15 s) is over.
    fx_off = {'type': 'StartObjectOnOff', 'offObjects': [W0 + '/LeftCupboardUnlockFx'], 'delayTime': 1.3}
    objs.append(Obj('LeftCupboardUnlockFx', P.LOCK, -6, active=False, sprite=S('left_cupboard_unlock_fx', 36),
                    components=[unlock, fx_off]))
    opened = Obj('LeftCupboardOpen', at('left_cupboard_open'), -2, active=False, sprite=S('left_cupboard_open', 12))
    opened.add(Obj('Matches', at('matches'), -8, sprite=S('matches', 33), collider=(110, 76),
                   components=[get_item('Matches', item_images)]),
               Obj('EmptyGlassPickup', at('empty_glass'), -8, sprite=S('empty_glass', 33), collider=(84, 112),
                   components=[get_item('Empty glass', item_images)]))
    objs.append(opened)

    # ---- "Pigeon Corpse" (the group is shown by the spider puzzle on wall 1)
    grp = Obj('PigeonCorpseGroup', (1300, -880), 0, active=False)
    grp.add(hotspot('PigeonCorpseHotspot', (1300, -880, 300, 180), components=[zoom('Pigeon Corpse', 1300, -780, 4)]),
            Obj('CorpseBody', at('corpse_body'), -6, sprite=S('corpse_body', 30), collider=(300, 170, 0, -40)),
            Obj('HeartMoving', at('heart_moving'), -7, sprite=S('heart_moving', 31)),
            Obj('HeartOut', at('heart_out'), -9, active=False, sprite=S('heart_out', 32), collider=(70, 70),
                components=[get_item('Pigeon heart', item_images)]))
    objs.append(grp)

    return {'parent': W0, 'objects': [o.to_json() for o in objs]}


def main():
    item_images = '--no-item-images' not in sys.argv
    docs = art()
    hscene.write(SCENE, scene(docs, item_images))
    print('wrote %d pictures and %s' % (len(docs) + 1, os.path.relpath(SCENE, content.ROOT)))


if __name__ == '__main__':
    main()
