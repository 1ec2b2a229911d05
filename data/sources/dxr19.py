#!/usr/bin/env python3
# The DXR 19 parameter table, in one place: from it this script writes the layouts of the DXR 19 and
# the DXR 19 QAV, their standard files, the command groups the form's parameters travel in (appended
# to cfg_data/dxr19/dxr19.xml after the device's own groups), the parameter captions in English,
# German and French, and prints the simulated device's texts of those groups and the sample project's
# two devices. Run from the repository's root: python3 data/sources/dxr19.py
import os, re, sys

# Types of the layout.
BIT, BYTE, WORD, SEL, WSEL, CHAR, STR = 'BIT', 'BYTE', 'WORD', 'BYTE_SELECTION', 'WORD_SELECTION', 'CHARACTER', 'STRING'

# ---------------------------------------------------------------------------------------------------------------------
# Command groups of our own, after the device's groups (which end at 0x380). Element kinds:
#   x  one byte, two hexadecimal digits (bit sets)      b  one byte, three decimal digits
#   sb one signed byte, sign and three digits            w  one word, five decimal digits
#   sw one signed word, sign and five digits             ('lb', n) n bytes, three decimal digits each
#   ('s', n) n characters as hexadecimal byte pairs
KINDS = {
    'x': dict(bs=1, dt=0, df=1, dsz=2, ds=0, dsp=2), 'b': dict(bs=1, dt=0, df=0, dsz=3, ds=0, dsp=3),
    'sb': dict(bs=1, dt=0, df=0, dsz=4, ds=1, dsp=4), 'w': dict(bs=2, dt=2, df=0, dsz=5, ds=0, dsp=5),
    'sw': dict(bs=2, dt=2, df=0, dsz=6, ds=1, dsp=6),
}


def kind_of(k):
    if isinstance(k, tuple):
        name, n = k
        if name == 'lb':
            return dict(bs=n, dt=1, df=0, dsz=3, ds=0, dsp=3)
        if name == 's':
            return dict(bs=n, dt=6, df=1, dsz=2, ds=0, dsp=2)
    return KINDS[k]


class Group:
    def __init__(self, name, comment, elements):
        self.name, self.comment, self.elements = name, comment, elements  # [(element, kind, comment)]
        self.offsets, at = {}, 0
        for element, kind, _ in elements:
            self.offsets[element] = at
            at += kind_of(kind)['bs']
        self.size = (at + 15) // 16 * 16
        self.base = None


GROUPS = []
BY_NAME = {}


def group(name, comment, elements):
    g = Group(name, comment, elements)
    GROUPS.append(g)
    BY_NAME[name] = g
    return g


# The device's groups the form's parameters use: each code group keeps its mode, five lengths, the
# interval, the check digit and the reading security; GN the device number, BT the baud rate index.
OLD = {'GN': (0x000, {'NA': 0}), 'BT': (0x001, {'BR': 0})}
CODE_GROUPS = ['COa', 'COb', 'COc', 'COd', 'COe', 'COf', 'COi', 'COj']
for i, g in enumerate(CODE_GROUPS + ['COq', 'COn']):
    OLD[g] = (0x200 + 0x20 * i, {'LM': 0, 'LE': 1, 'LI': 6, 'K': 8, 'R': 9})


def address(store):
    """(group, element, index) -> byte address."""
    g, e, i = store
    if g in OLD:
        base, offsets = OLD[g]
        return base + offsets[e] + i
    grp = BY_NAME[g]
    unit = 2 if kind_of(dict((a, k) for a, k, _ in grp.elements)[e])['dt'] in (2, 3) else 1
    return grp.base + grp.offsets[e] + i * unit


# ---------------------------------------------------------------------------------------------------------------------
# The parameter tree. A node: (name, captions, children); a leaf: dict. Captions are (English, German, French).
class Leaf:
    def __init__(self, name, type, caps, lo, hi, std, store, items=None, bit=None, length=0, signed=False, sample=None,
                 qav=True):
        self.name, self.type, self.caps, self.lo, self.hi, self.std = name, type, caps, lo, hi, std
        self.store, self.items, self.bit, self.length, self.signed = store, items or [], bit, length, signed
        self.sample = std if sample is None else sample
        self.qav = qav


class Node:
    def __init__(self, name, caps, children, qav=True):
        self.name, self.caps, self.children, self.qav = name, caps, children, qav


def leaf(*a, **k):
    return Leaf(*a, **k)


def node(*a, **k):
    return Node(*a, **k)


ONOFF = [('OFF', 0, ('Off', 'Aus', 'Désactivé')), ('ON', 1, ('On', 'Ein', 'Activé'))]

SYMBOLOGIES = [
    # name, captions, kind, code group, property group
    ('C2_5', ('2/5 Interleaved', '2/5 Interleaved', '2/5 entrelacé'), 'counts'),
    ('C39', ('Code 39', 'Code 39', 'Code 39'), 'counts'),
    ('EAN', ('EAN 8/13', 'EAN 8/13', 'EAN 8/13'), 'ean'),
    ('EAN_128', ('EAN 128', 'EAN 128', 'EAN 128'), 'counts'),
    ('C_128', ('Code 128', 'Code 128', 'Code 128'), 'counts'),
    ('C93', ('Code 93', 'Code 93', 'Code 93'), 'counts'),
    ('UPC', ('UPC', 'UPC', 'UPC'), 'upc'),
    ('CODABAR', ('Codabar', 'Codabar', 'Codabar'), 'counts'),
]

BCC_MODES = [('NONE', 0, ('No check digit', 'Keine Prüfziffer', 'Sans clé de contrôle')),
             ('CHECK', 1, ('Check digit checked', 'Prüfziffer prüfen', 'Clé de contrôle vérifiée')),
             ('CHECK_SEND', 2, ('Checked and sent', 'Prüfen und ausgeben', 'Vérifiée et transmise'))]
DEC_ALG = [('STANDARD', 0, ('Standard decoder', 'Standarddecoder', 'Décodeur standard')),
           ('SMART', 1, ('Smart decoder', 'Smart-Decoder', 'Décodeur intelligent'))]
RES_OUTPUT = [('STANDARD', 0, ('Standard output', 'Standardausgabe', 'Sortie standard')),
              ('WITH_ID', 1, ('With code identifier', 'Mit Code-Kennung', 'Avec identifiant de code')),
              ('RAW', 2, ('Unformatted', 'Unformatiert', 'Non formatée'))]
ADD_ON = [('NONE', 0, ('Without add-on', 'Ohne Zusatzcode', 'Sans extension')),
          ('OPTIONAL', 1, ('Add-on optional', 'Zusatzcode optional', 'Extension facultative')),
          ('REQUIRED', 2, ('Add-on required', 'Zusatzcode erforderlich', 'Extension obligatoire'))]
FC1 = [('NONE', 0, ('Not replaced', 'Nicht ersetzt', 'Non remplacé')),
       ('GS', 0x1D, ('Replaced by GS', 'Durch GS ersetzt', 'Remplacé par GS')),
       ('FNC1', 0x31, ('Sent as ]C1', 'Als ]C1 ausgegeben', 'Transmis comme ]C1'))]


def symbology(index, name, caps, kind):
    p = 'c%d' % index
    cg = CODE_GROUPS[index]
    pg = 'SY%d' % (index + 1)
    children = [leaf('ACTIVATION', BIT, ('Active', 'Aktiv', 'Actif'), 0, 1, 1 if index in (0, 1, 4) else 0,
                     ('DA', 'A', 0), bit=index, sample=1 if index in (0, 1, 2, 4) else 0)]
    if kind == 'counts':
        std_lengths = {0: ([10, 0, 0, 0, 0], 0), 1: ([0] * 5, 1), 3: ([0] * 5, 2), 4: ([0] * 5, 2), 5: ([0] * 5, 2),
                       7: ([6, 8, 0, 0, 0], 0)}[index]
        sample_lengths = {1: ([5, 10, 15, 0, 0], 0)}.get(index, std_lengths)
        interval = {1: [2, 30]}.get(index, [0, 0])
        sample_interval = [0, 0] if sample_lengths[1] == 0 else interval
        if std_lengths[1] == 0:
            interval = [0, 0]
        children += [
            leaf('LENGTH_MODE', SEL, ('Length mode', 'Längenmodus', 'Mode de longueur'), 0, 2, std_lengths[1],
                 (cg, 'LM', 0), sample=sample_lengths[1],
                 items=[('FIX', 0, ('Fixed numbers of elements', 'Feste Elementanzahlen', "Nombres d'éléments fixes")),
                        ('INTERVAL', 1, ('Range', 'Bereich', 'Plage')),
                        ('FREE', 2, ('Free', 'Frei', 'Libre'))]),
            node('FIX_LENGTH', ('Fixed numbers of elements', 'Feste Elementanzahlen', "Nombres d'éléments fixes"), [
                leaf('LENGTH%d' % (n + 1), BYTE, ('Number of elements %d' % (n + 1), 'Elementanzahl %d' % (n + 1),
                                                  "Nombre d'éléments %d" % (n + 1)), 0, 50, std_lengths[0][n],
                     (cg, 'LE', n), sample=sample_lengths[0][n]) for n in range(5)]),
            node('INTERVALL_LENGTH', ('Range of elements', 'Elementbereich', "Plage d'éléments"), [
                leaf('LENGTH1', BYTE, ('Lowest number of elements', 'Kleinste Elementanzahl', "Nombre d'éléments minimal"),
                     0, 50, interval[0], (cg, 'LI', 0), sample=sample_interval[0]),
                leaf('LENGTH2', BYTE, ('Highest number of elements', 'Größte Elementanzahl', "Nombre d'éléments maximal"),
                     0, 50, interval[1], (cg, 'LI', 1), sample=sample_interval[1])]),
        ]
    elif kind == 'ean':
        children.append(node('FIX_LENGTH', ('Accepted lengths', 'Zulässige Längen', 'Longueurs acceptées'), [
            leaf('MODE_8', BIT, ('EAN 8', 'EAN 8', 'EAN 8'), 0, 1, 1, ('DA', 'E', 0), bit=0),
            leaf('MODE_13', BIT, ('EAN 13', 'EAN 13', 'EAN 13'), 0, 1, 1, ('DA', 'E', 0), bit=1)]))
    else:
        children.append(node('FIX_LENGTH', ('Accepted lengths', 'Zulässige Längen', 'Longueurs acceptées'), [
            leaf('MODE_6', BIT, ('UPC-E', 'UPC-E', 'UPC-E'), 0, 1, 1, ('DA', 'E', 0), bit=2),
            leaf('MODE_12', BIT, ('UPC-A', 'UPC-A', 'UPC-A'), 0, 1, 1, ('DA', 'E', 0), bit=3)]))
    prop = []
    cks = leaf('CKS_TRANS', BYTE, ('Transmit check digit', 'Prüfziffer ausgeben', 'Transmettre la clé de contrôle'), 0, 1,
               0, (cg, 'K', 0))
    multi = leaf('NO_MULTI_READ', BYTE, ('Equal scans', 'Gleiche Scans', 'Balayages identiques'), 1, 9, 2, (cg, 'R', 0))
    dec = leaf('DEC_ALG', SEL, ('Decoder', 'Decoder', 'Décodeur'), 0, 1, 0, (pg, 'D', 0), items=DEC_ALG)
    res = leaf('RES_OUTPUT_MODE', SEL, ('Output mode', 'Ausgabemodus', 'Mode de sortie'), 0, 2, 0, (pg, 'O', 0),
               items=RES_OUTPUT)
    addon = leaf('ADD_ON_MODE', SEL, ('Add-on code', 'Zusatzcode', 'Code d\'extension'), 0, 2, 0, (pg, 'A', 0),
                 items=ADD_ON)
    bcc = leaf('BCC_MODE', SEL, ('Check digit mode', 'Prüfziffermodus', 'Mode de clé de contrôle'), 0, 2, 1,
               (pg, 'B', 0), items=BCC_MODES)
    if name == 'C2_5':
        prop = [cks, multi, bcc,
                leaf('ZERO_OUTPUT', BYTE, ('Transmit leading zero', 'Führende Null ausgeben', 'Transmettre le zéro initial'),
                     0, 1, 0, (pg, 'Z', 0)),
                leaf('INTER_CHAR_GAP', BYTE, ('Class restriction', 'Klasseneinschränkung', 'Restriction de classe'), 0,
                     100, 20, (pg, 'G', 0)),
                node('BCC_FIX_LENGTH', ('Check digit per length', 'Prüfziffer je Länge', 'Clé de contrôle par longueur'), [
                    leaf('LENGTH%d' % (n + 1), SEL, ('Length %d' % (n + 1), 'Länge %d' % (n + 1), 'Longueur %d' % (n + 1)),
                         0, 2, 0, (pg, 'C', n), items=BCC_MODES) for n in range(5)]),
                node('MULTI_READ_FIX_LENGTH', ('Equal scans per length', 'Gleiche Scans je Länge',
                                               'Balayages identiques par longueur'), [
                    leaf('LENGTH%d' % (n + 1), BYTE, ('Length %d' % (n + 1), 'Länge %d' % (n + 1), 'Longueur %d' % (n + 1)),
                         1, 9, 2, (pg, 'M', n)) for n in range(5)])]
    elif name == 'C39':
        prop = [cks, multi, bcc,
                leaf('OUTPUT_START_STOP', BYTE, ('Transmit start/stop character', 'Start-/Stoppzeichen ausgeben',
                                                 'Transmettre le caractère start/stop'), 0, 1, 0, (pg, 'S', 0)),
                leaf('CHAR_MODE', SEL, ('Character set', 'Zeichensatz', 'Jeu de caractères'), 0, 1, 0, (pg, 'C', 0),
                     items=[('STANDARD', 0, ('Standard', 'Standard', 'Standard')),
                            ('FULL_ASCII', 1, ('Full ASCII', 'Voller ASCII-Satz', 'ASCII complet'))]),
                res]
    elif name == 'EAN':
        prop = [cks, dec, multi, addon]
    elif name == 'EAN_128':
        fc = [leaf('FC1_START_%d' % n, SEL, ('FNC1 at start %d' % n, 'FNC1 am Anfang %d' % n, 'FNC1 au début %d' % n),
                   0, 0x31, 0, (pg, 'F', n - 1), items=FC1) for n in (1, 2, 3)]
        fc += [leaf('FC1_INTERN_%d' % n, SEL, ('FNC1 inside %d' % n, 'FNC1 innerhalb %d' % n, 'FNC1 à l\'intérieur %d' % n),
                    0, 0x31, 0x1D, (pg, 'F', n + 2), items=FC1) for n in (1, 2, 3)]
        prop = [dec, multi, res] + fc
    elif name in ('C_128', 'C93'):
        prop = [dec, multi, res]
    elif name == 'UPC':
        prop = [cks, dec, multi, addon]
    else:
        prop = [cks, multi,
                leaf('START_STOP_IDENT', BYTE, ('Identical start/stop characters', 'Gleiche Start-/Stoppzeichen',
                                                'Caractères start/stop identiques'), 0, 1, 0, (pg, 'I', 0)),
                leaf('START_STOP_OUT', BYTE, ('Transmit start/stop characters', 'Start-/Stoppzeichen ausgeben',
                                              'Transmettre les caractères start/stop'), 0, 1, 0, (pg, 'S', 0)),
                bcc]
    children.append(node('PROPERTY', ('Code properties', 'Codeeigenschaften', 'Propriétés du code'), prop))
    return node(name, caps, children)


def property_group(index, name):
    elements = {'C2_5': [('Z', 'b', 'leading zero'), ('G', 'b', 'class restriction in %'), ('B', 'b', 'check digit mode'),
                         ('C', ('lb', 5), 'check digit per fixed length'), ('M', ('lb', 5), 'equal scans per length')],
                'C39': [('B', 'b', 'check digit mode'), ('S', 'b', 'start/stop output'), ('C', 'b', 'character set'),
                        ('O', 'b', 'output mode')],
                'EAN': [('D', 'b', 'decoder'), ('A', 'b', 'add-on mode')],
                'EAN_128': [('D', 'b', 'decoder'), ('O', 'b', 'output mode'),
                            ('F', ('lb', 6), 'FNC1 at the start and inside')],
                'C_128': [('D', 'b', 'decoder'), ('O', 'b', 'output mode')],
                'C93': [('D', 'b', 'decoder'), ('O', 'b', 'output mode')],
                'UPC': [('D', 'b', 'decoder'), ('A', 'b', 'add-on mode')],
                'CODABAR': [('I', 'b', 'identical start/stop'), ('S', 'b', 'start/stop output'),
                            ('B', 'b', 'check digit mode')]}[name]
    group('SY%d' % (index + 1), 'properties of the %s code' % name.lower().replace('_', ' '), elements)


group('DA', 'decoding: active codes, EAN and UPC lengths, general properties',
      [('A', 'x', 'active codes, one bit per code'), ('E', 'x', 'EAN 8, EAN 13, UPC-E, UPC-A'),
       ('N', 'b', 'fewest codes'), ('X', 'b', 'most codes'), ('P', 'b', 'compare code positions'),
       ('D', 'b', 'decoding algorithm'), ('F', 'w', 'scan frequency in 100 Hz'), ('Q', 'b', 'decode quality'),
       ('S', 'b', 'start/stop ratio'), ('C', 'b', 'codability quality'), ('M', 'b', 'relative module width')])
for i, (n, _, _) in enumerate(SYMBOLOGIES):
    property_group(i, n)

decode = node('OEM_DECODE', ('Decode', 'Decodierung', 'Décodage'),
              [symbology(i, *s) for i, s in enumerate(SYMBOLOGIES)] + [
    node('PROPERTY', ('Code properties', 'Codeeigenschaften', 'Propriétés des codes'), [
        node('NUMBER_OF_CODES', ('Number of codes', 'Anzahl Codes', 'Nombre de codes'), [
            leaf('MIN', BYTE, ('Fewest codes', 'Mindestanzahl Codes', 'Nombre minimal de codes'), 1, 10, 1, ('DA', 'N', 0)),
            leaf('MAX', BYTE, ('Most codes', 'Höchstanzahl Codes', 'Nombre maximal de codes'), 1, 10, 1, ('DA', 'X', 0),
                 sample=2)]),
        leaf('CODE_POS_COMP', BYTE, ('Compare code positions', 'Codepositionen vergleichen', 'Comparer les positions'),
             0, 1, 0, ('DA', 'P', 0)),
        leaf('DEC_ALG', SEL, ('Decoding algorithm', 'Decodierverfahren', 'Algorithme de décodage'), 0, 2, 0,
             ('DA', 'D', 0), items=[('STANDARD', 0, ('Standard', 'Standard', 'Standard')),
                                    ('SMART', 1, ('Smart', 'Smart', 'Intelligent')),
                                    ('BOTH', 2, ('Both', 'Beide', 'Les deux'))]),
        node('SCAN_PROPETRY', ('Scan properties', 'Scaneigenschaften', 'Propriétés de balayage'), [
            leaf('FREQUENCE', WORD, ('Scan frequency', 'Scanfrequenz', 'Fréquence de balayage'), 4, 12, 8,
                 ('DA', 'F', 0)),
            leaf('DECODE_QUALITY', BYTE, ('Decode quality', 'Decodierqualität', 'Qualité de décodage'), 1, 100, 50,
                 ('DA', 'Q', 0)),
            leaf('START_STOP_RATIO', SEL, ('Start/stop ratio', 'Start-/Stopp-Verhältnis', 'Rapport start/stop'), 0, 2,
                 1, ('DA', 'S', 0), items=[('LOW', 0, ('Low', 'Niedrig', 'Faible')),
                                           ('NORMAL', 1, ('Normal', 'Normal', 'Normal')),
                                           ('HIGH', 2, ('High', 'Hoch', 'Élevé'))])]),
        node('CODABLE_CHARACTERISICS', ('Code quality', 'Codequalität', 'Qualité des codes'), [
            leaf('CC_QUALITY', SEL, ('Print quality', 'Druckqualität', "Qualité d'impression"), 0, 2, 1,
                 ('DA', 'C', 0), items=[('POOR', 0, ('Poor', 'Schlecht', 'Mauvaise')),
                                        ('STANDARD', 1, ('Standard', 'Standard', 'Standard')),
                                        ('GOOD', 2, ('Good', 'Gut', 'Bonne'))]),
            leaf('CC_RMW', SEL, ('Relative module width', 'Relative Modulbreite', 'Largeur relative du module'), 0, 2, 1,
                 ('DA', 'M', 0), items=[('SMALL', 0, ('Small', 'Klein', 'Petite')),
                                        ('MEDIUM', 1, ('Medium', 'Mittel', 'Moyenne')),
                                        ('LARGE', 2, ('Large', 'Groß', 'Grande'))])])])])

# --- Output ----------------------------------------------------------------------------------------------------------
FUNCTIONS = {
    'lh': ['nr_of_decode', 'device_id', 'nr_read_trigger', 'nr_good_read', 'nr_no_read', 'nr_match_1', 'nr_match_2',
           'nr_no_match', 'tick_nr'],
    'ls': ['scan_expense', 'id_quality', 'inc_vect_abs', 'code_continuous', 'code_length', 'code_position',
           'code_security', 'code_angle', 'decode_direction', 'code_id', 'code_error_state', 'focus_position', 'coord_x',
           'coord_y', 'coord_z', 'reading_clock_count', 'reading_distance', 'object_number', 'accurate_osc_angle',
           'accurate_code_pos', 'conw_inc'],
}
FUNCTIONS['lt'] = FUNCTIONS['lh'] + ['ident_quality_means', 'read_gate_time']
FUNCTION_CAPS = {
    'none': ('None', 'Keine', 'Aucun'),
    'nr_of_decode': ('Number of decodings', 'Anzahl Decodierungen', 'Nombre de décodages'),
    'device_id': ('Device number', 'Gerätenummer', "Numéro d'appareil"),
    'nr_read_trigger': ('Number of reading gates', 'Anzahl Lesetore', 'Nombre de portes de lecture'),
    'nr_good_read': ('Number of good reads', 'Anzahl Gutlesungen', 'Nombre de bonnes lectures'),
    'nr_no_read': ('Number of no reads', 'Anzahl Nichtlesungen', 'Nombre de non-lectures'),
    'nr_match_1': ('Number of matches 1', 'Anzahl Übereinstimmungen 1', 'Nombre de correspondances 1'),
    'nr_match_2': ('Number of matches 2', 'Anzahl Übereinstimmungen 2', 'Nombre de correspondances 2'),
    'nr_no_match': ('Number of mismatches', 'Anzahl Abweichungen', 'Nombre de non-correspondances'),
    'tick_nr': ('Time stamp', 'Zeitstempel', 'Horodatage'),
    'scan_expense': ('Scans per code', 'Scans je Code', 'Balayages par code'),
    'id_quality': ('Identification quality', 'Identifikationsqualität', "Qualité d'identification"),
    'inc_vect_abs': ('Increment', 'Inkrement', 'Incrément'),
    'code_continuous': ('Code number', 'Codenummer', 'Numéro de code'),
    'code_length': ('Code length', 'Codelänge', 'Longueur du code'),
    'code_position': ('Code position', 'Codeposition', 'Position du code'),
    'code_security': ('Reading security', 'Lesesicherheit', 'Sécurité de lecture'),
    'code_angle': ('Code angle', 'Codewinkel', 'Angle du code'),
    'decode_direction': ('Decoding direction', 'Decodierrichtung', 'Sens de décodage'),
    'code_id': ('Code type', 'Codeart', 'Type de code'),
    'code_error_state': ('Code error state', 'Code-Fehlerstatus', "État d'erreur du code"),
    'focus_position': ('Focus position', 'Fokusposition', 'Position de mise au point'),
    'coord_x': ('X coordinate', 'X-Koordinate', 'Coordonnée X'),
    'coord_y': ('Y coordinate', 'Y-Koordinate', 'Coordonnée Y'),
    'coord_z': ('Z coordinate', 'Z-Koordinate', 'Coordonnée Z'),
    'reading_clock_count': ('Reading gate counter', 'Lesetorzähler', 'Compteur de portes de lecture'),
    'reading_distance': ('Reading distance', 'Leseabstand', 'Distance de lecture'),
    'object_number': ('Object number', 'Objektnummer', "Numéro d'objet"),
    'accurate_osc_angle': ('Exact mirror angle', 'Genauer Spiegelwinkel', 'Angle exact du miroir'),
    'accurate_code_pos': ('Exact code position', 'Genaue Codeposition', 'Position exacte du code'),
    'conw_inc': ('Conveyor increment', 'Förderbandinkrement', 'Incrément du convoyeur'),
    'ident_quality_means': ('Mean identification quality', 'Mittlere Identifikationsqualität',
                            "Qualité d'identification moyenne"),
    'read_gate_time': ('Reading gate time', 'Lesetorzeit', 'Durée de la porte de lecture'),
}
# Sample elements: (mode, character, function) per element.
SAMPLE_ELEMENTS = {
    'lh': [(0, 2, 0), (129, 0, 129), (0, 0, 0)],                 # STX, device number
    'ls': [(0, 59, 0), (132, 0, 132), (0, 0, 0)],                # ';', code length
    'lt': [(0, 13, 0), (0, 10, 0), (0, 0, 0)],                   # CR LF
}
STD_ELEMENTS = {'lh': [(0, 2, 0)], 'ls': [(0, 59, 0)], 'lt': [(0, 13, 0), (0, 10, 0)]}


def elements(kind, letter, caps, grp):
    out = []
    fns = FUNCTIONS[kind]
    top = 127 + len(fns)
    for n in range(10):
        std = (STD_ELEMENTS[kind] + [(0, 0, 0)] * 10)[n]
        sample = (SAMPLE_ELEMENTS[kind] + [(0, 0, 0)] * 10)[n]
        items = [('NONE', 0, FUNCTION_CAPS['none'])] + [(f.upper(), 128 + i, FUNCTION_CAPS[f]) for i, f in
                                                          enumerate(fns)]
        out.append(node('%s%d' % (letter, n + 1), ('%s %d' % (caps[0], n + 1), '%s %d' % (caps[1], n + 1),
                                                    '%s %d' % (caps[2], n + 1)), [
            leaf('MODE', BYTE, ('Element mode', 'Elementart', "Type d'élément"), 0, top, std[0], (grp, 'M', n),
                 sample=sample[0]),
            leaf('CHARACTER', CHAR, ('Character', 'Zeichen', 'Caractère'), 0, 127, std[1], (grp, 'C', n),
                 sample=sample[1]),
            leaf('FUNCTION', SEL, ('Function', 'Funktion', 'Fonction'), 0, top, std[2], (grp, 'F', n), items=items,
                 sample=sample[2])]))
    return out


for g, what in (('HE', 'header'), ('SE', 'separator'), ('TE', 'terminator')):
    group(g, 'output %s elements 1 to 10' % what,
          [('M', ('lb', 10), 'modes'), ('C', ('lb', 10), 'characters'), ('F', ('lb', 10), 'functions')])
group('OG', 'output properties: buffering, label time, format mask, error string, test string, sort method',
      [('B', 'b', 'buffering'), ('L', 'b', 'label output time'), ('F', 'b', 'fill character'),
       ('E', 'b', 'error string length'), ('O', 'b', 'error string output mode'), ('S', 'b', 'error state'),
       ('T', 'b', 'test string on'), ('I', 'w', 'test string interval in 10 s'), ('R', 'b', 'sort method'),
       ('N', 'b', 'separator send mode')])
group('OX', 'output texts: format mask, error string, test string',
      [('M', ('s', 20), 'format mask'), ('E', ('s', 20), 'error string'), ('T', ('s', 20), 'test string')])
group('OF', 'Odette filters 1 to 7: switches, error string lengths, reference characters',
      [('A', 'x', 'filters on, one bit per filter'), ('L', ('lb', 7), 'error string lengths'),
       ('R', ('lb', 28), 'four reference characters per filter')])
group('OL', 'sort code length list', [('L', ('lb', 10), 'ten code lengths')])

ODETTE_STD = [65, 66, 0, 0]
ODETTE_SAMPLE = {1: [86, 68, 65, 0]}

output = node('OEM_OUTPUT', ('Output', 'Ausgabe', 'Sortie'), [
    leaf('SEP_SEND_MODE', SEL, ('Order of label and separator', 'Reihenfolge von Label und Trenner',
                                "Ordre de l'étiquette et du séparateur"), 0, 1, 0, ('OG', 'N', 0),
         items=[('SEPARATOR_FIRST', 0, ('Separator before the label', 'Trenner vor dem Label',
                                        "Séparateur avant l'étiquette")),
                ('LABEL_FIRST', 1, ('Label before the separator', 'Label vor dem Trenner',
                                    'Étiquette avant le séparateur'))]),
    node('LH', ('Header', 'Header', 'En-tête'), elements('lh', 'H', ('Header element', 'Header-Element',
                                                                      "Élément d'en-tête"), 'HE')),
    node('LS', ('Separator', 'Trenner', 'Séparateur'), elements('ls', 'S', ('Separator element', 'Trennerelement',
                                                                            'Élément de séparateur'), 'SE')),
    node('LT', ('Terminator', 'Terminator', 'Terminaison'), elements('lt', 'T', ('Terminator element',
                                                                                 'Terminator-Element',
                                                                                 'Élément de terminaison'), 'TE')),
    node('PROPERTY', ('Output properties', 'Ausgabeeigenschaften', 'Propriétés de sortie'), [
        node('GENERAL', ('General', 'Allgemein', 'Général'), [
            leaf('BUFFERING', BYTE, ('Buffer the output', 'Ausgabe puffern', 'Mettre la sortie en mémoire tampon'), 0,
                 1, 0, ('OG', 'B', 0)),
            leaf('LABEL_OUTPUT_TIME', SEL, ('Output time', 'Ausgabezeitpunkt', 'Moment de la sortie'), 0, 2, 0,
                 ('OG', 'L', 0),
                 items=[('GATE_END', 0, ('At the end of the reading gate', 'Am Ende des Lesetors',
                                         'À la fin de la porte de lecture')),
                        ('IMMEDIATE', 1, ('As soon as decoded', 'Sofort nach der Decodierung', 'Dès le décodage')),
                        ('CODE_COUNT', 2, ('When all codes are read', 'Wenn alle Codes gelesen sind',
                                           'Quand tous les codes sont lus'))])]),
        node('FORMAT_MASK', ('Format mask', 'Formatmaske', 'Masque de format'), [
            leaf('FILL_CHR', CHAR, ('Fill character', 'Füllzeichen', 'Caractère de remplissage'), 0x20, 0x7E, 0x30,
                 ('OG', 'F', 0)),
            leaf('INFO', STR, ('Mask', 'Maske', 'Masque'), 0, 0, '', ('OX', 'M', 0), length=20)]),
        node('ERROR_STRING', ('Error string', 'Fehlertext', "Texte d'erreur"), [
            leaf('LENGTH', BYTE, ('Length', 'Länge', 'Longueur'), 0, 20, 7, ('OG', 'E', 0)),
            leaf('OUTPUT_MODE', SEL, ('Output', 'Ausgabe', 'Sortie'), 0, 2, 1, ('OG', 'O', 0),
                 items=[('NEVER', 0, ('Never', 'Nie', 'Jamais')),
                        ('NO_READ', 1, ('On a no read', 'Bei Nichtlesung', 'En cas de non-lecture')),
                        ('EVERY_CODE', 2, ('For each missing code', 'Für jeden fehlenden Code',
                                           'Pour chaque code manquant'))]),
            leaf('ERROR_STATE', SEL, ('Error state', 'Fehlerstatus', "État d'erreur"), 0, 1, 0, ('OG', 'S', 0),
                 items=[('WITHOUT', 0, ('Without error state', 'Ohne Fehlerstatus', "Sans état d'erreur")),
                        ('WITH', 1, ('With error state', 'Mit Fehlerstatus', "Avec état d'erreur"))]),
            leaf('INFO', STR, ('Error text', 'Fehlertext', "Texte d'erreur"), 0, 0, 'NOREAD', ('OX', 'E', 0), length=20)]),
        node('TEST_STRING', ('Test string', 'Testtext', 'Texte de test'), [
            leaf('ACTIVATED', BYTE, ('Send a test string', 'Testtext senden', 'Envoyer un texte de test'), 0, 1, 0,
                 ('OG', 'T', 0)),
            leaf('INFO', STR, ('Text', 'Text', 'Texte'), 0, 0, 'TEST', ('OX', 'T', 0), length=20),
            leaf('INTERVAL', WORD, ('Interval', 'Intervall', 'Intervalle'), 1, 360, 6, ('OG', 'I', 0))]),
        node('ODETTE_FILTER', ('Odette filter', 'Odette-Filter', 'Filtre Odette'), [
            node('OF%d' % f, ('Filter %d' % f, 'Filter %d' % f, 'Filtre %d' % f), [
                leaf('ACTIVATED', BIT, ('Active', 'Aktiv', 'Actif'), 0, 1, 0, ('OF', 'A', 0), bit=f - 1,
                     sample=1 if f == 2 else 0),
                leaf('ERROR_STR_LENGTH', BYTE, ('Text length', 'Textlänge', 'Longueur'), 0, 20, 0, ('OF', 'L', f - 1),
                     sample=4 if f == 2 else 0),
                node('RC', ('Reference characters', 'Referenzzeichen', 'Caractères de référence'), [
                    leaf('CHAR%d' % (c + 1), BYTE, ('Character %d' % (c + 1), 'Zeichen %d' % (c + 1),
                                                    'Caractère %d' % (c + 1)), 0, 255,
                         ODETTE_STD[c] if f == 1 else 0, ('OF', 'R', 4 * (f - 1) + c),
                         sample=ODETTE_SAMPLE.get(f - 1, ODETTE_STD if f == 1 else [0] * 4)[c]) for c in range(4)])])
            for f in range(1, 8)]),
        node('SORT', ('Sort', 'Sortierung', 'Tri'), [
            leaf('METHOD', SEL, ('Sort method', 'Sortierverfahren', 'Méthode de tri'), 0, 4, 0, ('OG', 'R', 0),
                 items=[('NONE', 0, ('Not sorted', 'Unsortiert', 'Non trié')),
                        ('POSITION', 1, ('By code position', 'Nach Codeposition', 'Par position du code')),
                        ('TIME', 2, ('By reading time', 'Nach Lesezeitpunkt', 'Par moment de lecture')),
                        ('CODE_TYPE', 3, ('By code type', 'Nach Codeart', 'Par type de code')),
                        ('CODE_LENGTH', 4, ('By code length list', 'Nach Codelängenliste',
                                            'Par liste de longueurs'))]),
            node('CODE_LENGTH_LIST', ('Code length list', 'Codelängenliste', 'Liste des longueurs de code'), [
                leaf('LENGTH%d' % n, BYTE, ('Code length %d' % n, 'Codelänge %d' % n, 'Longueur de code %d' % n), 0,
                     50, 0, ('OL', 'L', n - 1)) for n in range(1, 11)])])])])

# --- Focus -----------------------------------------------------------------------------------------------------------
group('FT', 'focus trigger, autofocus mode, valid configurations',
      [('S', 'b', 'trigger source'), ('T', 'w', 'trigger timer in 10 ms'), ('D', 'b', 'trigger delay'),
       ('A', 'b', 'autofocus mode'), ('V', 'b', 'valid distance configurations')])
group('FA', 'focus tier assignment table', [('T', ('lb', 32), 'distance configuration of each tier')])
group('FD', 'distance configurations 1 to 8: focus positions, mirror amplitudes, code position ranges',
      [(letter, 'w', 'focus position %d' % (i + 1)) for i, letter in enumerate('ABCDEFGH')] +
      [('M', ('lb', 8), 'mirror amplitudes'), ('N', ('lb', 8), 'lowest code positions'),
       ('X', ('lb', 8), 'highest code positions')])
group('AF', 'autofocus: adjustment, limits, optimisation',
      [('R', 'b', 'reference distance'), ('F', 'w', 'fixed distance'), ('L', 'w', 'lower limit'),
       ('U', 'w', 'upper limit'), ('S', 'sb', 'lowest scan angle'), ('T', 'sb', 'highest scan angle'),
       ('O', 'sb', 'lowest oscillation angle'), ('P', 'sb', 'highest oscillation angle'),
       ('Y', 'w', 'space y1'), ('Z', 'w', 'space y2'), ('V', 'w', 'space z1'), ('W', 'w', 'space z2'),
       ('D', 'b', 'delay of a focus change in 10 ms'), ('H', 'b', 'hysteresis'), ('N', 'w', 'depth of field minimum'),
       ('X', 'w', 'depth of field maximum'), ('A', 'b', 'distance measurement on'), ('Q', 'b', 'source of distance'),
       ('M', 'b', 'smoothing on'), ('K', 'b', 'smoothing length')])

FOCUS_POS = [600, 800, 1000, 1200, 1400, 1600, 1800, 2000]
focus = node('OEM_FOCUS', ('Focus', 'Fokus', 'Mise au point'), [
    node('TRIGGER', ('Focus trigger', 'Fokusauslösung', 'Déclenchement de la mise au point'), [
        leaf('SOURCE', SEL, ('Trigger source', 'Auslösequelle', 'Source de déclenchement'), 1, 5, 1, ('FT', 'S', 0),
             sample=3, items=[('COMMAND', 1, ('Host command', 'Hostbefehl', "Commande de l'hôte")),
                              ('SENSOR', 2, ('Sensor input', 'Sensoreingang', 'Entrée capteur')),
                              ('TIMER', 3, ('Timer', 'Zeitgeber', 'Minuterie')),
                              ('MIRROR', 4, ('Oscillating mirror', 'Schwingspiegel', 'Miroir oscillant')),
                              ('AUTOFOCUS', 5, ('Autofocus', 'Autofokus', 'Mise au point automatique'))]),
        leaf('TIMER', WORD, ('Switching time', 'Umschaltzeit', 'Temps de commutation'), 1, 6000, 100, ('FT', 'T', 0)),
        leaf('DELAY', SEL, ('Switching delay', 'Umschaltverzögerung', 'Retard de commutation'), 0, 3, 0,
             ('FT', 'D', 0), items=[('NONE', 0, ('None', 'Keine', 'Aucun')),
                                    ('SHORT', 1, ('Short', 'Kurz', 'Court')),
                                    ('MEDIUM', 2, ('Medium', 'Mittel', 'Moyen')),
                                    ('LONG', 3, ('Long', 'Lang', 'Long'))])]),
    node('AUTOFOCUS', ('Autofocus', 'Autofokus', 'Mise au point automatique'), [
        leaf('MODE', SEL, ('Autofocus mode', 'Autofokusmodus', 'Mode de mise au point automatique'), 0, 2, 0,
             ('FT', 'A', 0), items=[('CONTINUOUS', 0, ('Continuous', 'Kontinuierlich', 'Continue')),
                                    ('GATE', 1, ('Once per reading gate', 'Einmal je Lesetor',
                                                 'Une fois par porte de lecture')),
                                    ('TRACKING', 2, ('With tracking', 'Mit Objektverfolgung', 'Avec suivi'))]),
        node('ADJUSTMENT', ('Adjustment', 'Abgleich', 'Réglage'), [
            leaf('REF_FOC_DIST', SEL, ('Reference distance', 'Referenzabstand', 'Distance de référence'), 1, 2, 1,
                 ('AF', 'R', 0), items=[('MEASURED', 1, ('Measured', 'Gemessen', 'Mesurée')),
                                        ('FIXED', 2, ('Fixed distance', 'Fester Abstand', 'Distance fixe'))]),
            leaf('FIX_DIST', WORD, ('Fixed distance', 'Fester Abstand', 'Distance fixe'), 100, 3000, 1000,
                 ('AF', 'F', 0))]),
        node('LIMITS', ('Limits', 'Grenzen', 'Limites'), [
            node('AUTO_FOC_LIM', ('Autofocus range', 'Autofokusbereich', 'Plage de mise au point'), [
                leaf('MIN', WORD, ('Minimum', 'Minimum', 'Minimum'), 100, 3000, 400, ('AF', 'L', 0)),
                leaf('MAX', WORD, ('Maximum', 'Maximum', 'Maximum'), 100, 3000, 2200, ('AF', 'U', 0))]),
            node('SCAN_ANGLE', ('Scan angle', 'Scanwinkel', 'Angle de balayage'), [
                leaf('MIN', BYTE, ('Minimum', 'Minimum', 'Minimum'), -50, 50, -30, ('AF', 'S', 0), signed=True),
                leaf('MAX', BYTE, ('Maximum', 'Maximum', 'Maximum'), -50, 50, 30, ('AF', 'T', 0), signed=True)],
                 qav=False),
            node('OSC_ANGLE', ('Oscillation angle', 'Schwingwinkel', "Angle d'oscillation"), [
                leaf('MIN', BYTE, ('Minimum', 'Minimum', 'Minimum'), -20, 20, -15, ('AF', 'O', 0), signed=True),
                leaf('MAX', BYTE, ('Maximum', 'Maximum', 'Maximum'), -20, 20, 15, ('AF', 'P', 0), signed=True)],
                 qav=False),
            node('AUTO_FOC_SPACE', ('Autofocus space', 'Autofokusraum', 'Espace de mise au point'), [
                leaf('Y1', WORD, ('Width from y1', 'Breite ab y1', 'Largeur depuis y1'), 0, 2000, 0, ('AF', 'Y', 0)),
                leaf('Y2', WORD, ('Width to y2', 'Breite bis y2', "Largeur jusqu'à y2"), 0, 2000, 1000, ('AF', 'Z', 0)),
                leaf('Z1', WORD, ('Height from z1', 'Höhe ab z1', 'Hauteur depuis z1'), 0, 2000, 0, ('AF', 'V', 0)),
                leaf('Z2', WORD, ('Height to z2', 'Höhe bis z2', "Hauteur jusqu'à z2"), 0, 2000, 800, ('AF', 'W', 0))])]),
        node('OPTIMIZATION', ('Optimisation', 'Optimierung', 'Optimisation'), [
            node('DELAY_OF_FOC_CHANGE', ('Delay of a focus change', 'Verzögerung der Fokusänderung',
                                         'Retard du changement de mise au point'), [
                leaf('TIMEOUT', BYTE, ('Time-out', 'Zeitüberschreitung', "Délai d'attente"), 0, 100, 10, ('AF', 'D', 0)),
                leaf('HYSTERIESE', BYTE, ('Hysteresis', 'Hysterese', 'Hystérésis'), 0, 100, 20, ('AF', 'H', 0))]),
            node('DEPTH_OF_FIELD', ('Depth of field', 'Schärfentiefe', 'Profondeur de champ'), [
                leaf('MIN', WORD, ('Minimum', 'Minimum', 'Minimum'), 0, 500, 50, ('AF', 'N', 0)),
                leaf('MAX', WORD, ('Maximum', 'Maximum', 'Maximum'), 0, 500, 200, ('AF', 'X', 0))]),
            node('DISTANCE_MESSUREMENT', ('Preferred focus distance', 'Bevorzugter Fokusabstand',
                                          'Distance de mise au point préférée'), [
                leaf('ACTIVE', BYTE, ('Measure the distance', 'Abstand messen', 'Mesurer la distance'), 0, 1, 0,
                     ('AF', 'A', 0)),
                leaf('SOURCE_OF_DIST', SEL, ('Source', 'Quelle', 'Source'), 0, 2, 0, ('AF', 'Q', 0),
                     items=[('NEAREST', 0, ('Nearest code', 'Nächster Code', 'Code le plus proche')),
                            ('FARTHEST', 1, ('Farthest code', 'Entferntester Code', 'Code le plus éloigné')),
                            ('MEAN', 2, ('Mean of the codes', 'Mittelwert der Codes', 'Moyenne des codes'))]),
                leaf('SMOOTH_ACTIVE', BYTE, ('Smooth the distance', 'Abstand glätten', 'Lisser la distance'), 0, 1, 1,
                     ('AF', 'M', 0)),
                leaf('LENGTH', BYTE, ('Smoothing length', 'Glättungslänge', 'Longueur de lissage'), 1, 16, 4,
                     ('AF', 'K', 0))])])]),
    node('DISTANCE_CONFIG_TABLE', ('Focus tier assignment', 'Fokusstufen-Zuordnung', 'Affectation des paliers'), [
        leaf('TABLE_INDEX_%02d' % n, BYTE, ('Tier %d' % n, 'Stufe %d' % n, 'Palier %d' % n), 1, 8,
             (n - 1) % 8 + 1, ('FA', 'T', n - 1)) for n in range(1, 33)]),
    leaf('VALID_DIST_CFG', BYTE, ('Valid tiers', 'Gültige Stufen', 'Paliers valides'), 1, 32, 8, ('FT', 'V', 0)),
    node('DISTANCE_CONFIG', ('Distance configuration', 'Abstandskonfiguration', 'Configuration des distances'), [
        node('DISTANCE%d' % d, ('Distance %d' % d, 'Abstand %d' % d, 'Distance %d' % d), [
            leaf('FOCUS_POSITION', WORD, ('Focus position', 'Fokusposition', 'Position de mise au point'), 100, 3000,
                 FOCUS_POS[d - 1], ('FD', 'ABCDEFGH'[d - 1], 0)),
            leaf('OM_AMPLITUDE', BYTE, ('Mirror amplitude', 'Spiegelamplitude', 'Amplitude du miroir'), 0, 40, 20,
                 ('FD', 'M', d - 1)),
            leaf('MIN_CODE_POITION', BYTE, ('Lowest code position', 'Kleinste Codeposition', 'Position min. du code'),
                 0, 100, 10, ('FD', 'N', d - 1)),
            leaf('MAX_CODE_POITION', BYTE, ('Highest code position', 'Größte Codeposition', 'Position max. du code'),
                 0, 100, 90, ('FD', 'X', d - 1))]) for d in range(1, 9)])])

# --- Device ----------------------------------------------------------------------------------------------------------
group('DV', 'scanner position: angles and coordinates',
      [('A', 'sw', 'alpha'), ('B', 'sw', 'beta'), ('G', 'sw', 'gamma'), ('O', 'sw', 'x offset'), ('X', 'sw', 'x'),
       ('Y', 'sw', 'y'), ('Z', 'sw', 'z')])
device = node('OEM_DEVICE', ('Device', 'Gerät', 'Appareil'), [
    node('SCN_POS', ('Scanner position', 'Scannerposition', 'Position du scanner'), [
        node('ANGLE', ('Angles', 'Winkel', 'Angles'), [
            leaf('ALPHA', WORD, ('Alpha', 'Alpha', 'Alpha'), -180, 180, 0, ('DV', 'A', 0), signed=True),
            leaf('BETA', WORD, ('Beta', 'Beta', 'Bêta'), -180, 180, 15, ('DV', 'B', 0), signed=True),
            leaf('GAMMA', WORD, ('Gamma', 'Gamma', 'Gamma'), -180, 180, 0, ('DV', 'G', 0), signed=True)]),
        node('COORDINATE', ('Coordinates', 'Koordinaten', 'Coordonnées'), [
            leaf('X_OFF', WORD, ('X offset', 'X-Versatz', 'Décalage X'), -5000, 5000, 0, ('DV', 'O', 0), signed=True),
            leaf('C_X', WORD, ('X', 'X', 'X'), -5000, 5000, 0, ('DV', 'X', 0), signed=True),
            leaf('C_Y', WORD, ('Y', 'Y', 'Y'), -5000, 5000, 0, ('DV', 'Y', 0), signed=True),
            leaf('C_Z', WORD, ('Z', 'Z', 'Z'), -5000, 5000, 1200, ('DV', 'Z', 0), signed=True)])])])

# --- Control ---------------------------------------------------------------------------------------------------------
group('CT', 'reading gate: activation and deactivation',
      [('M', 'b', 'activation mode'), ('A', 'b', 'activation character'), ('R', 'b', 'read gate mode'),
       ('D', 'b', 'deactivation character'), ('F', 'w', 'free running time-out in 10 ms'),
       ('T', 'w', 'read gate time-out in 10 ms')])
control = node('OEM_CONTROL', ('Control', 'Steuerung', 'Commande'), [
    node('ACTIVATION', ('Activation', 'Aktivierung', 'Activation'), [
        leaf('MODE', SEL, ('Reading gate start', 'Lesetorbeginn', 'Début de la porte de lecture'), 1, 4, 1,
             ('CT', 'M', 0), sample=3,
             items=[('SENSOR', 1, ('Sensor input', 'Sensoreingang', 'Entrée capteur')),
                    ('COMMAND', 2, ('Host command', 'Hostbefehl', "Commande de l'hôte")),
                    ('CHARACTER', 3, ('Start and stop character', 'Start- und Stoppzeichen',
                                      'Caractères de début et de fin')),
                    ('FREE_RUN', 4, ('Free running', 'Freilaufend', 'Lecture continue'))]),
        leaf('CHARACTER', CHAR, ('Start character', 'Startzeichen', 'Caractère de début'), 0, 127, 0x02,
             ('CT', 'A', 0))]),
    node('DEACTIVATION', ('Deactivation', 'Deaktivierung', 'Désactivation'), [
        leaf('READ_GATE_MODE', SEL, ('Reading gate end', 'Lesetorende', 'Fin de la porte de lecture'), 0, 2, 0,
             ('CT', 'R', 0), sample=1,
             items=[('WITH_START', 0, ('With the start signal', 'Mit dem Startsignal', 'Avec le signal de début')),
                    ('TIME_OUT', 1, ('After a time-out', 'Nach Zeitablauf', 'Après un délai')),
                    ('AFTER_DECODE', 2, ('After decoding', 'Nach der Decodierung', 'Après le décodage'))]),
        leaf('CHARACTER', CHAR, ('Stop character', 'Stoppzeichen', 'Caractère de fin'), 0, 127, 0x03, ('CT', 'D', 0)),
        leaf('TO_FREE_RUN', WORD, ('Free running time-out', 'Freilauf-Zeitlimit', 'Délai de lecture continue'), 1,
             60000, 100, ('CT', 'F', 0)),
        leaf('READ_GATE_TO', WORD, ('Reading gate time-out', 'Lesetor-Zeitlimit', 'Délai de la porte de lecture'), 1,
             60000, 300, ('CT', 'T', 0))])])

# --- Communication ---------------------------------------------------------------------------------------------------
group('HI', 'host interface: line, protocol and framing; auxiliary interface',
      [('H', 'b', 'hardware'), ('T', 'w', 'time-out in 10 ms'), ('S', 'b', 'stop bits'), ('D', 'b', 'data format'),
       ('Q', 'b', 'handshake'), ('P', 'b', 'protocol'), ('A', ('lb', 2), 'transmit prefixes'),
       ('B', ('lb', 2), 'receive prefixes'), ('X', ('lb', 2), 'transmit postfixes'),
       ('Y', ('lb', 2), 'receive postfixes'), ('K', 'b', 'acknowledge character'),
       ('N', 'b', 'not-acknowledge character'), ('R', 'b', 'retries'), ('M', 'b', 'auxiliary interface mode')])
BAUD = [1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200]


def framing(name, caps, element, index, std):
    return leaf(name, CHAR, caps, 0, 127, std, ('HI', element, index))


communication = node('COMMUNICATION', ('Communication', 'Kommunikation', 'Communication'), [
    node('SERIAL_0', ('Host interface', 'Host-Schnittstelle', 'Interface hôte'), [
        leaf('HARDWARE', SEL, ('Interface', 'Schnittstelle', 'Interface'), 0, 2, 0, ('HI', 'H', 0),
             items=[('RS232', 0, ('RS 232', 'RS 232', 'RS 232')), ('RS422', 1, ('RS 422', 'RS 422', 'RS 422')),
                    ('RS485', 2, ('RS 485', 'RS 485', 'RS 485'))]),
        leaf('BAUDRATE', SEL, ('Baud rate', 'Baudrate', 'Débit'), 0, 7, 3, ('BT', 'BR', 0),
             items=[('B%d' % b, i, ('%d Bd' % b, '%d Bd' % b, '%d Bd' % b)) for i, b in enumerate(BAUD)]),
        leaf('TIME_OUT', WORD, ('Answer time-out', 'Antwort-Zeitlimit', 'Délai de réponse'), 1, 1000, 50,
             ('HI', 'T', 0)),
        leaf('START_STOP', SEL, ('Stop bits', 'Stoppbits', "Bits d'arrêt"), 0, 1, 0, ('HI', 'S', 0),
             items=[('ONE', 0, ('1 stop bit', '1 Stoppbit', "1 bit d'arrêt")),
                    ('TWO', 1, ('2 stop bits', '2 Stoppbits', "2 bits d'arrêt"))]),
        leaf('DATAMODE', SEL, ('Data bits and parity', 'Datenbits und Parität', 'Bits de données et parité'), 0, 3, 0,
             ('HI', 'D', 0), items=[('D8N', 0, ('8 bits, no parity', '8 Bit, keine Parität', '8 bits, sans parité')),
                                    ('D8E', 1, ('8 bits, even', '8 Bit, gerade', '8 bits, paire')),
                                    ('D7E', 2, ('7 bits, even', '7 Bit, gerade', '7 bits, paire')),
                                    ('D7O', 3, ('7 bits, odd', '7 Bit, ungerade', '7 bits, impaire'))]),
        leaf('HANDSHAKE', SEL, ('Handshake', 'Handshake', 'Contrôle de flux'), 0, 2, 0, ('HI', 'Q', 0),
             items=[('NONE', 0, ('None', 'Kein', 'Aucun')), ('RTS_CTS', 1, ('RTS/CTS', 'RTS/CTS', 'RTS/CTS')),
                    ('XON_XOFF', 2, ('XON/XOFF', 'XON/XOFF', 'XON/XOFF'))]),
        leaf('PROTOCOL', SEL, ('Protocol', 'Protokoll', 'Protocole'), 0, 10, 1, ('HI', 'P', 0), sample=10,
             items=[('NONE', 0, ('Without framing', 'Ohne Rahmen', 'Sans trame')),
                    ('FRAMED', 1, ('Framed', 'Mit Rahmen', 'Avec trame')),
                    ('ACK_NAK', 2, ('Acknowledged', 'Mit Quittung', 'Avec acquittement')),
                    ('ADDRESSED', 10, ('Framed with address', 'Mit Rahmen und Adresse', 'Avec trame et adresse'))]),
        node('FRAMING', ('Framing', 'Rahmen', 'Trame'), [
            framing('TX_PREFIX1', ('Transmit prefix 1', 'Sendepräfix 1', "Préfixe d'émission 1"), 'A', 0, 2),
            framing('TX_PREFIX2', ('Transmit prefix 2', 'Sendepräfix 2', "Préfixe d'émission 2"), 'A', 1, 0),
            framing('RX_PREFIX1', ('Receive prefix 1', 'Empfangspräfix 1', 'Préfixe de réception 1'), 'B', 0, 2),
            framing('RX_PREFIX2', ('Receive prefix 2', 'Empfangspräfix 2', 'Préfixe de réception 2'), 'B', 1, 0),
            leaf('INI_SOFT_ADDRESS', BYTE, ('Device address', 'Geräteadresse', "Adresse de l'appareil"), 0, 99, 0,
                 ('GN', 'NA', 0), sample=7),
            framing('TX_POSTFIX1', ('Transmit postfix 1', 'Sendepostfix 1', "Suffixe d'émission 1"), 'X', 0, 13),
            framing('TX_POSTFIX2', ('Transmit postfix 2', 'Sendepostfix 2', "Suffixe d'émission 2"), 'X', 1, 10),
            framing('RX_POSTFIX1', ('Receive postfix 1', 'Empfangspostfix 1', 'Suffixe de réception 1'), 'Y', 0, 13),
            framing('RX_POSTFIX2', ('Receive postfix 2', 'Empfangspostfix 2', 'Suffixe de réception 2'), 'Y', 1, 0)]),
        node('CUSTOM', ('Acknowledgement', 'Quittung', 'Acquittement'), [
            leaf('ACK_CHARACTER', CHAR, ('Acknowledge character', 'Quittungszeichen', "Caractère d'acquittement"), 0,
                 127, 6, ('HI', 'K', 0)),
            leaf('NAK_CHARACTER', CHAR, ('Not-acknowledge character', 'Fehlerquittungszeichen',
                                         "Caractère d'acquittement négatif"), 0, 127, 21, ('HI', 'N', 0)),
            leaf('RETRIES', BYTE, ('Repetitions', 'Wiederholungen', 'Répétitions'), 0, 9, 3, ('HI', 'R', 0))])]),
    node('OEM_TERMINAL', ('Auxiliary interface', 'Hilfsschnittstelle', 'Interface auxiliaire'), [
        leaf('OPERATING_MODE', SEL, ('Operating mode', 'Betriebsart', 'Mode de fonctionnement'), 0, 2, 1,
             ('HI', 'M', 0), items=[('OFF', 0, ('Off', 'Aus', 'Désactivée')),
                                    ('MONITOR', 1, ('Monitor of the host interface', 'Mithören der Host-Schnittstelle',
                                                    "Écoute de l'interface hôte")),
                                    ('SERVICE', 2, ('Service', 'Service', 'Service'))])])])

# --- Reference codes, limits, switching outputs -----------------------------------------------------------------------
group('RC', 'reference codes 1 and 2',
      [('A', 'x', 'codes on, one bit each'), ('F', 'x', 'filters on, one bit each'), ('T', ('lb', 2), 'code types'),
       ('I', ('s', 30), 'reference code 1'), ('J', ('s', 30), 'reference code 2')])
CODE_TYPE_ITEMS = [('C2_5', 1, SYMBOLOGIES[0][1]), ('C39', 2, SYMBOLOGIES[1][1]), ('EAN', 3, SYMBOLOGIES[2][1]),
                   ('EAN_128', 4, SYMBOLOGIES[3][1]), ('C_128', 5, SYMBOLOGIES[4][1]), ('C93', 6, SYMBOLOGIES[5][1]),
                   ('UPC', 7, SYMBOLOGIES[6][1]), ('CODABAR', 8, SYMBOLOGIES[7][1])]


def reference_code(n):
    return node('CODE_%d' % n, ('Reference code %d' % n, 'Referenzcode %d' % n, 'Code de référence %d' % n), [
        leaf('ACTIVATION', BIT, ('Active', 'Aktiv', 'Actif'), 0, 1, 0, ('RC', 'A', 0), bit=n - 1,
             sample=1 if n == 1 else 0),
        leaf('CODE_TYPE', SEL, ('Code type', 'Codeart', 'Type de code'), 1, 8, 2, ('RC', 'T', n - 1),
             items=CODE_TYPE_ITEMS),
        leaf('INFO', STR, ('Code contents', 'Codeinhalt', 'Contenu du code'), 0, 0, '', ('RC', 'IJ'[n - 1], 0),
             length=30, sample='4711' if n == 1 else ''),
        leaf('FILTER', BIT, ('Suppress the output', 'Ausgabe unterdrücken', 'Supprimer la sortie'), 0, 1, 0,
             ('RC', 'F', 0), bit=n - 1)])


group('SW', 'switching outputs and quality limits',
      [('F', ('lb', 3), 'functions of outputs 2 to 4'), ('I', 'x', 'inverted outputs, one bit each'),
       ('D', 'w', 'pulse duration in 10 ms'), ('R', ('lb', 2), 'limit functions'), ('L', ('lb', 2), 'limits in %'),
       ('N', 'x', 'limits act on a no read, one bit each')])
SWITCH_FUNCTIONS = [('OFF', 0, ('Off', 'Aus', 'Désactivée')),
                    ('GOOD_READ', 1, ('Good read', 'Gutlesung', 'Bonne lecture')),
                    ('NO_READ', 2, ('No read', 'Nichtlesung', 'Non-lecture')),
                    ('MATCH', 3, ('Reference code match', 'Referenzcode erkannt', 'Code de référence reconnu')),
                    ('NO_MATCH', 4, ('Reference code mismatch', 'Referenzcode abweichend',
                                     'Code de référence différent')),
                    ('READING_GATE', 5, ('Reading gate open', 'Lesetor offen', 'Porte de lecture ouverte')),
                    ('LIMIT_1', 6, ('Quality limit 1', 'Qualitätsgrenze 1', 'Limite de qualité 1')),
                    ('LIMIT_2', 7, ('Quality limit 2', 'Qualitätsgrenze 2', 'Limite de qualité 2'))]


def limit(n):
    return node('REF_%d' % n, ('Quality limit %d' % n, 'Qualitätsgrenze %d' % n, 'Limite de qualité %d' % n), [
        leaf('FUNCTION', SEL, ('Compared value', 'Verglichener Wert', 'Valeur comparée'), 0, 2, 0, ('SW', 'R', n - 1),
             items=[('OFF', 0, ('Off', 'Aus', 'Désactivée')),
                    ('QUALITY', 1, ('Identification quality', 'Identifikationsqualität', "Qualité d'identification")),
                    ('SCANS', 2, ('Scans per code', 'Scans je Code', 'Balayages par code'))]),
        leaf('LIMIT', BYTE, ('Limit', 'Grenzwert', 'Valeur limite'), 0, 100, 50, ('SW', 'L', n - 1)),
        leaf('ACT_ON_NO_READ', BIT, ('Also on a no read', 'Auch bei Nichtlesung', 'Aussi en cas de non-lecture'), 0, 1,
             0, ('SW', 'N', 0), bit=n - 1)])


def output_n(n):
    return node('OUTPUT_%d' % n, ('Output %d' % n, 'Ausgang %d' % n, 'Sortie %d' % n), [
        leaf('FUNCTION', SEL, ('Function', 'Funktion', 'Fonction'), 0, 7, [1, 2, 5][n - 2], ('SW', 'F', n - 2),
             items=SWITCH_FUNCTIONS),
        leaf('INVERT', BIT, ('Inverted', 'Invertiert', 'Inversée'), 0, 1, 0, ('SW', 'I', 0), bit=n - 2)])


reference = node('OEM_REFERENCE_CODE', ('Reference code', 'Referenzcode', 'Code de référence'),
                 [reference_code(1), reference_code(2)])
switch = node('OEM_SWITCH', ('Switching', 'Schaltausgänge', 'Commutation'), [
    node('REFERENCE', ('Limits', 'Grenzwerte', 'Limites'), [limit(1), limit(2)]),
    output_n(2), output_n(3), output_n(4),
    leaf('IMPULSE_DURATION', WORD, ('Pulse duration', 'Impulsdauer', "Durée d'impulsion"), 1, 1000, 10,
         ('SW', 'D', 0))])

# --- Sensor ----------------------------------------------------------------------------------------------------------
group('SN', 'sensor inputs and conveyor tracking',
      [('D', 'b', 'debounce time'), ('F', 'b', 'first trigger'), ('T', 'b', 'input 3 mode'),
       ('U', 'b', 'input 4 mode'), ('I', 'b', 'internal tracking'), ('L', 'w', 'increment length'),
       ('M', 'b', 'tolerance mode'), ('X', 'w', 'fixed tolerance'), ('O', 'w', 'focus distance'),
       ('B', 'w', 'object distance')])
sensor = node('OEM_SENSOR', ('Sensor', 'Sensor', 'Capteur'), [
    leaf('DEBOUNCE_TIME', SEL, ('Debounce time', 'Entprellzeit', "Temps d'anti-rebond"), 0, 1, 0, ('SN', 'D', 0),
         items=[('SHORT', 0, ('1 ms', '1 ms', '1 ms')), ('LONG', 1, ('10 ms', '10 ms', '10 ms'))]),
    leaf('FIRST_TRIGGER', SEL, ('Sensor that opens the reading gate', 'Sensor, der das Lesetor öffnet',
                                'Capteur qui ouvre la porte de lecture'), 0, 1, 0, ('SN', 'F', 0),
         items=[('INPUT_1', 0, ('Input 1', 'Eingang 1', 'Entrée 1')), ('INPUT_2', 1, ('Input 2', 'Eingang 2', 'Entrée 2'))]),
    node('SENSOR_3', ('Input 3', 'Eingang 3', 'Entrée 3'), [
        leaf('MODE', SEL, ('Function', 'Funktion', 'Fonction'), 0, 2, 0, ('SN', 'T', 0),
             items=[('OFF', 0, ('Off', 'Aus', 'Désactivée')),
                    ('TRIGGER', 1, ('Reading gate', 'Lesetor', 'Porte de lecture')),
                    ('TEACH_IN', 2, ('Teach-in', 'Einlernen', 'Apprentissage'))])]),
    node('SENSOR_2', ('Input 4', 'Eingang 4', 'Entrée 4'), [
        leaf('MODE', SEL, ('Function', 'Funktion', 'Fonction'), 0, 3, 0, ('SN', 'U', 0), sample=2,
             items=[('OFF', 0, ('Off', 'Aus', 'Désactivée')),
                    ('TRIGGER', 1, ('Reading gate', 'Lesetor', 'Porte de lecture')),
                    ('INCREMENT', 2, ('Conveyor increment', 'Förderbandinkrement', 'Incrément du convoyeur')),
                    ('FOCUS_CONTROL', 3, ('Focus switching', 'Fokusumschaltung', 'Commutation de la mise au point'))])]),
    node('TRACKING', ('Conveyor tracking', 'Förderbandverfolgung', 'Suivi du convoyeur'), [
        leaf('INTERNAL', BYTE, ('Track objects', 'Objekte verfolgen', 'Suivre les objets'), 0, 1, 0, ('SN', 'I', 0),
             sample=1),
        leaf('LENGTH', WORD, ('Increment length', 'Inkrementlänge', "Longueur d'incrément"), 1, 10000, 100,
             ('SN', 'L', 0)),
        leaf('MODE', SEL, ('Tolerance', 'Toleranz', 'Tolérance'), 1, 2, 1, ('SN', 'M', 0),
             items=[('AUTOMATIC', 1, ('Automatic', 'Automatisch', 'Automatique')),
                    ('FIXED', 2, ('Fixed tolerance', 'Feste Toleranz', 'Tolérance fixe'))]),
        leaf('FIX_TOLERANCE', WORD, ('Fixed tolerance', 'Feste Toleranz', 'Tolérance fixe'), 0, 1000, 50,
             ('SN', 'X', 0)),
        leaf('FOCUS', WORD, ('Distance to the focus', 'Abstand zum Fokus', 'Distance au foyer'), 0, 10000, 500,
             ('SN', 'O', 0)),
        leaf('OBJECT', WORD, ('Distance to the object sensor', 'Abstand zum Objektsensor',
                              "Distance au capteur d'objet"), 0, 10000, 1000, ('SN', 'B', 0))])])

# --- Oscillating mirror ----------------------------------------------------------------------------------------------
group('OM', 'oscillating mirror',
      [('M', 'b', 'mirror mode'), ('A', 'b', 'activation'), ('P', 'sb', 'fixed position'), ('F', 'w', 'frequency'),
       ('T', 'b', 'one shot trigger'), ('S', ('lb', 2), 'speeds of both phases'), ('B', 'sb', 'start of phase 1'),
       ('C', 'sb', 'start of phase 2'), ('D', ('lb', 2), 'distance configurations of both phases')])


def phase(n):
    return node('POSITION_%d' % n, ('Phase %d' % n, 'Phase %d' % n, 'Phase %d' % n), [
        leaf('SPEED', BYTE, ('Mirror speed', 'Spiegelgeschwindigkeit', 'Vitesse du miroir'), 1, 100, 50,
             ('OM', 'S', n - 1)),
        leaf('START', BYTE, ('Start position', 'Startposition', 'Position de départ'), -20, 20, [-20, 20][n - 1],
             ('OM', 'BC'[n - 1], 0), signed=True),
        leaf('DIST_CFG', BYTE, ('Distance configuration', 'Abstandskonfiguration', 'Configuration de distance'), 1, 8,
             n, ('OM', 'D', n - 1))])


mirror = node('OEM_OM', ('Oscillating mirror', 'Schwingspiegel', 'Miroir oscillant'), [
    leaf('OM_MODE', SEL, ('Mirror mode', 'Spiegelbetrieb', 'Mode du miroir'), 1, 4, 2, ('OM', 'M', 0),
         items=[('FIX', 1, ('Fixed position', 'Feste Position', 'Position fixe')),
                ('OSC', 2, ('Oscillating', 'Schwingend', 'Oscillant')),
                ('OSC_VARIABLE', 3, ('Oscillating, amplitude by distance', 'Schwingend, Amplitude je Abstand',
                                     'Oscillant, amplitude selon la distance')),
                ('ONE_SHOT', 4, ('One shot', 'Einzelhub', 'Course unique'))]),
    leaf('ACTIVE_MODE', SEL, ('Mirror runs', 'Spiegel läuft', 'Le miroir fonctionne'), 0, 1, 0, ('OM', 'A', 0),
         items=[('ALWAYS', 0, ('Always', 'Immer', 'Toujours')),
                ('READING_GATE', 1, ('During the reading gate', 'Während des Lesetors',
                                     'Pendant la porte de lecture'))]),
    node('FIX', ('Fixed position', 'Feste Position', 'Position fixe'), [
        leaf('POSITION', BYTE, ('Position', 'Position', 'Position'), -20, 20, 0, ('OM', 'P', 0), signed=True)]),
    node('OSC', ('Oscillating', 'Schwingend', 'Oscillant'), [
        leaf('FREQUENCE', WORD, ('Frequency', 'Frequenz', 'Fréquence'), 5, 40, 10, ('OM', 'F', 0))]),
    node('ONE_SHOT', ('One shot', 'Einzelhub', 'Course unique'), [
        leaf('TRIGGER', SEL, ('Trigger', 'Auslösung', 'Déclenchement'), 0, 1, 0, ('OM', 'T', 0),
             items=[('READING_GATE', 0, ('Reading gate start', 'Lesetorbeginn', 'Début de la porte de lecture')),
                    ('SENSOR', 1, ('Sensor input', 'Sensoreingang', 'Entrée capteur'))]),
        phase(1), phase(2)])])

ROOTS = [decode, output, focus, device, control, communication, reference, switch, sensor, mirror]

# Texts that stand for no parameter but use the parameter section.
EXTRA_CAPTIONS = [
    ('oem_output.lh.h1.mode.character', ('Character', 'Zeichen', 'Caractère')),
    ('oem_output.lh.h1.character', ('Character', 'Zeichen', 'Caractère')),
    ('oem_output.ls.s1.character', ('Character', 'Zeichen', 'Caractère')),
    ('oem_output.lt.t1.character', ('Character', 'Zeichen', 'Caractère')),
    ('oem_switch.output_1', ('Output 1', 'Ausgang 1', 'Sortie 1')),
    ('oem_switch.output_1.function', ('Function', 'Funktion', 'Fonction')),
    ('oem_switch.output_1.function.dev_ready', ('Device ready', 'Gerät bereit', 'Appareil prêt')),
    ('oem_switch.output_1.invert', ('Inverted', 'Invertiert', 'Inversée')),
    ('oem_sensor.sensor_0_2', ('Inputs 0 to 2', 'Eingänge 0 bis 2', 'Entrées 0 à 2')),
    ('communication.serial_1.framing', ('Host interface framing', 'Rahmen der Host-Schnittstelle',
                                        "Trame de l'interface hôte")),
]

# ---------------------------------------------------------------------------------------------------------------------
def place_groups():
    at = 0x380
    for g in GROUPS:
        g.base = at
        at += g.size
    assert at <= 0x800, hex(at)
    return at


def walk(n, prefix, qav, out):
    if qav and not n.qav:
        return
    path = (prefix + '.' if prefix else '') + n.name
    out.append((path, n))
    if isinstance(n, Node):
        for c in n.children:
            walk(c, path, qav, out)


def hx(v):
    return '%X' % (v & 0xFFFFFFFF)


def layout_text(qav):
    lines = []

    def emit(n, depth):
        ind = '    ' * depth
        if isinstance(n, Node):
            kids = [c for c in n.children if not (qav and not c.qav)]
            lines.append('%s"%s" "STRUCTURE" %X {' % (ind, n.name, len(kids)))
            for c in kids:
                emit(c, depth + 1)
            lines.append('%s}' % ind)
            return
        a = address(n.store)
        lim = '<%s >%s ' % (hx(n.lo), hx(n.hi)) if n.type != STR else ''
        if n.signed:
            lim = 'S ' + lim
        head = '%s%s"%s" "%s" %X' % (ind, lim, n.name, n.type, a)
        if n.type == BIT:
            head += ' %X' % n.bit
        elif n.type == STR:
            head += ' %X' % n.length
            head = '%s<0 >%X "%s" "%s" %X %X' % (ind, n.length, n.name, n.type, a, n.length)
        elif n.type in (SEL, WSEL):
            head += ' %X { %s }' % (len(n.items), ' '.join('"%s" %X' % (i[0], i[1]) for i in n.items))
        lines.append(head)

    for r in ROOTS:
        emit(r, 0)
    return '\n'.join(lines) + '\n'


def image(values_of, baseline):
    img = bytearray(baseline)
    for root in ROOTS:
        out = []
        walk(root, '', False, out)
        for path, n in out:
            if not isinstance(n, Leaf):
                continue
            v = values_of(n)
            a = address(n.store)
            if n.type == BIT:
                img[a] = (img[a] & ~(1 << n.bit)) | ((1 << n.bit) if v else 0)
            elif n.type == STR:
                b = v.encode('latin-1')
                for i in range(n.length):
                    img[a + i] = b[i] if i < len(b) else 0
            elif n.type in (WORD, WSEL):
                v &= 0xFFFF
                img[a], img[a + 1] = v >> 8, v & 0xFF
            else:
                img[a] = v & 0xFF
    return img


def hex_block(type_code, img):
    out = ['{ %x 0 %x ' % (type_code, len(img) - 1)]
    for i in range(0, len(img), 25):
        out.append(' '.join('%02x' % b for b in img[i:i + 25]) + ' ')
    out.append('}')
    return '\n'.join(out)


def xml_groups():
    out = []
    for g in GROUPS:
        out.append('  <!-- %s -->' % g.comment)
        out.append("  <%s a='%X' bs='%X'>" % (g.name, g.base, g.size))
        for e, k, c in g.elements:
            at = kind_of(k)
            out.append("    <%s a='%X' bs='%X' dt='%X' df='%X' dsz='%X' ds='%X' dsp='%X' sc='0'/> <!-- %s -->" % (
                e, g.offsets[e], at['bs'], at['dt'], at['df'], at['dsz'], at['ds'], at['dsp'], c))
        out.append('  </%s>' % g.name)
    return '\n'.join(out)


def group_text(g, img):
    text = ''
    for e, k, _ in g.elements:
        at = kind_of(k)
        text += e
        base = g.base + g.offsets[e]
        unit = 2 if at['dt'] in (2, 3) else 1
        count = 1 if at['dt'] in (0, 2) else at['bs'] // unit
        for i in range(count):
            raw = int.from_bytes(img[base + i * unit: base + (i + 1) * unit], 'big')
            if at['ds']:
                bits = 8 * unit
                v = raw - (1 << bits) if raw >> (bits - 1) else raw
                text += ('-' if v < 0 else '+') + '%0*d' % (at['dsp'] - at['ds'], abs(v))
            elif at['df'] == 1:
                text += '%02X' % raw
            else:
                text += '%0*d' % (at['dsp'], raw)
    return text


def keys_elsewhere(root, lang, section):
    """Keys the other fragments of a language define in a section: a key defined twice fails the file."""
    keys = set()
    folder = os.path.join(root, 'data/language', lang)
    for name in sorted(os.listdir(folder)):
        if name == 'cfg_dxr19.txt' or not name.endswith('.txt'):
            continue
        text = open(os.path.join(folder, name), encoding='utf-8').read()
        for panel in re.finditer(r'\{\s*"([^"]*)"\s*"[^"]*"(.*?)\n\}', text, re.S):
            if panel.group(1).upper() == section:
                keys.update(k.lower() for k in re.findall(r'^\s*"([^"]*)"\s+"', panel.group(2), re.M))
    return keys


def captions(root, lang):
    li = {'eng': 0, 'de': 1, 'fr': 2}[lang]
    lines = []
    seen = keys_elsewhere(root, lang, 'CONFIGURATION')

    def add(key, text, parent):
        if key in seen:
            return
        seen.add(key)
        lines.append('  "%s" "%s" "%s" 0' % (key, text.replace('"', "'"), parent.replace('"', "'")))

    param = {'eng': 'Parameter', 'de': 'Parameter', 'fr': 'Paramètre'}[lang]
    item = {'eng': 'Choice', 'de': 'Auswahl', 'fr': 'Choix'}[lang]

    def emit(n, prefix, parent):
        path = (prefix + '.' if prefix else '') + n.name.lower()
        add(path, n.caps[li], parent)
        if isinstance(n, Node):
            for c in n.children:
                emit(c, path, n.caps[li])
        else:
            for name, _, caps in n.items:
                add(path + '.' + name.lower(), caps[li], n.caps[li])

    for r in ROOTS:
        emit(r, '', param)
    for key, caps in EXTRA_CAPTIONS:
        add(key, caps[li], item)
    return lines


HEAD = {'eng': ('Captions of the DXR 19 parameters, English. Written by data/sources/dxr19.py.', 'Parameters'),
        'de': ('Beschriftungen der DXR-19-Parameter, Deutsch. Geschrieben von data/sources/dxr19.py.', 'Parameter'),
        'fr': ('Libellés des paramètres du DXR 19, français. Écrit par data/sources/dxr19.py.', 'Paramètres')}


def main():
    root = os.getcwd()
    place_groups()
    xml_path = os.path.join(root, 'data/cfg_data/dxr19/dxr19.xml')
    xml = open(xml_path, encoding='utf-8').read()
    marker = '  <!-- The groups below hold what the graphical form edits. -->'
    head = xml.split(marker)[0].rstrip()
    if head.endswith('</dxr19>'):
        head = head[:-len('</dxr19>')].rstrip()
    open(xml_path, 'w', encoding='utf-8').write(head + '\n' + marker + '\n' + xml_groups() + '\n</dxr19>\n')

    baseline = bytearray(2048)
    dump = os.path.join(root, 'data/sources/dxr19_device_groups.hex')
    for i, b in enumerate(open(dump).read().split()):
        baseline[i] = int(b, 16)
    std = image(lambda n: n.std, baseline)
    sample = image(lambda n: n.sample, baseline)

    for folder, name, qav in (('dxr19', 'DXR19T122_0002', False), ('dxr19qav', 'DXR19QAV134_0000', True)):
        os.makedirs(os.path.join(root, 'data/cfg_data', folder), exist_ok=True)
        open(os.path.join(root, 'data/cfg_data', folder, name + '.cfg.txt'), 'w').write(layout_text(qav))
    for folder, name, code in (('dxr19', 'DXR19V102', 0x190), ('dxr19qav', 'DXR19QAVV134', 0x191)):
        os.makedirs(os.path.join(root, 'data/parastd', folder), exist_ok=True)
        open(os.path.join(root, 'data/parastd', folder, name + '.std.txt'), 'w').write(hex_block(code, std) + '\n')
    for lang in ('eng', 'de', 'fr'):
        text = HEAD[lang][0] + '\n\n{ "CONFIGURATION" "%s"\n' % HEAD[lang][1] + '\n'.join(captions(root, lang)) + '\n}\n'
        open(os.path.join(root, 'data/language', lang, 'cfg_dxr19.txt'), 'w', encoding='utf-8').write(text)

    if '--sim' in sys.argv:
        for g in GROUPS:
            print('        {"%s", "%s"},' % (g.name, group_text(g, std)))
    if '--sample' in sys.argv:
        print(hex_block(0x190, sample))
        print(hex_block(0x191, sample))
    if '--map' in sys.argv:
        for g in GROUPS:
            print(g.name, hex(g.base), hex(g.size))


if __name__ == '__main__':
    main()
