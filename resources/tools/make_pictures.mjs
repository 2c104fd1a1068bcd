// Writes the 39 picture resources (resources/pictures/*.svg) and the Qt
// resource file that numbers them (resources/pictures.qrc).
//
//   cd resources/tools && npm ci && node make_pictures.mjs
//
// The formulas are typeset once by MathJax from TeX and flattened into plain
// absolute <path> data in pixel coordinates, because Qt SVG only understands
// the SVG Tiny subset: no nested <svg>, no <use>, no CSS, no currentColor and
// no clipping. The SVGs are committed, so building the application never needs
// Node.

import {createRequire} from 'node:module';
import {mkdirSync, writeFileSync} from 'node:fs';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';

const require = createRequire(import.meta.url);
const {mathjax} = require('mathjax-full/js/mathjax.js');
const {TeX} = require('mathjax-full/js/input/tex.js');
const {SVG} = require('mathjax-full/js/output/svg.js');
const {liteAdaptor} = require('mathjax-full/js/adaptors/liteAdaptor.js');
const {RegisterHTMLHandler} = require('mathjax-full/js/handlers/html.js');
const {AllPackages} = require('mathjax-full/js/input/tex/AllPackages.js');

const resourcesDir = join(dirname(fileURLToPath(import.meta.url)), '..');

// The fifteen components share one size so that the formulas beside the entry
// fields line up.
const components = {group: 'components', pad: 1};

// accessor, resource number, width x height of the control that shows it, and
// either TeX or a drawing. The order is the order of the resource numbers.
const PICTURES = [
  ['eos_223', 168, 223, 55, String.raw`P=\frac{RT}{V-b}-\frac{a}{T^{1/2}\,V\,(V+b)}`],
  ['amix_173', 169, 173, 50, String.raw`a=\sum_{i}\sum_{j}x_i\,x_j\,a_{ij}`],
  ['bmix_134', 170, 134, 50, String.raw`b=\sum_{i}x_i\,b_i`],
  ['H2O_42', 171, 42, 25, String.raw`\mathrm{H_2O}`, components],
  ['CO2_42', 172, 42, 25, String.raw`\mathrm{CO_2}`, components],
  ['CH4_42', 173, 42, 25, String.raw`\mathrm{CH_4}`, components],
  ['N2_27', 174, 27, 25, String.raw`\mathrm{N_2}`, components],
  ['C2H6_48', 175, 48, 25, String.raw`\mathrm{C_2H_6}`, components],
  ['H2S_39', 176, 39, 25, String.raw`\mathrm{H_2S}`, components],
  ['NH3_41', 177, 41, 25, String.raw`\mathrm{NH_3}`, components],
  ['H2_27', 178, 27, 25, String.raw`\mathrm{H_2}`, components],
  ['O2_29', 179, 29, 25, String.raw`\mathrm{O_2}`, components],
  ['CO_35', 180, 35, 25, String.raw`\mathrm{CO}`, components],
  // The stability matrix: volume in place of the amount of the first
  // component, then the amounts of components 2..m.
  ['spinodal_295', 181, 295, 100, String.raw`\begin{vmatrix}
      A_{VV} & A_{V2} & \cdots & A_{Vm}\\
      A_{2V} & A_{22} & \cdots & A_{2m}\\[-6pt]
      \vdots & \vdots & \ddots & \vdots\\[-4pt]
      A_{mV} & A_{m2} & \cdots & A_{mm}
    \end{vmatrix}=0`],
  ['ANV_166', 182, 166, 60, String.raw`A_{iV}=\left(\frac{\partial^{2}A}{\partial n_i\,\partial V}\right)_{T,\,n_j}`],
  ['AVV_161', 183, 161, 60, String.raw`A_{VV}=\left(\frac{\partial^{2}A}{\partial V^{2}}\right)_{T,\,n}`],
  ['dpdv_323', 184, 323, 60, String.raw`\left(\frac{\partial P}{\partial V}\right)_{T}=-\frac{RT}{(V-b)^{2}}+\frac{a\,(2V+b)}{T^{1/2}\,V^{2}\,(V+b)^{2}}=0`],
  ['dpdv2_346', 185, 346, 60, String.raw`\left(\frac{\partial^{2}P}{\partial V^{2}}\right)_{T}=\frac{2RT}{(V-b)^{3}}-\frac{2a\,(3V^{2}+3bV+b^{2})}{T^{1/2}\,V^{3}\,(V+b)^{3}}=0`],
  ['Vc_113', 186, 113, 50, String.raw`V_c=\frac{b}{2^{1/3}-1}`],
  ['ac_290', 187, 290, 50, String.raw`a=\frac{R^{2}\,T_c^{5/2}}{9\,(2^{1/3}-1)\,P_c}\approx0.42748\,\frac{R^{2}\,T_c^{5/2}}{P_c}`],
  ['bc_251', 188, 251, 50, String.raw`b=\frac{(2^{1/3}-1)\,R\,T_c}{3\,P_c}\approx0.08664\,\frac{R\,T_c}{P_c}`],
  ['Entropy_148', 189, 148, 55, String.raw`\left(\frac{\partial S}{\partial V}\right)_{T}=\left(\frac{\partial P}{\partial T}\right)_{V}`],
  ['Helmholtz_127', 190, 127, 55, String.raw`\mathrm{d}A=-S\,\mathrm{d}T-P\,\mathrm{d}V`],
  ['Energy_215', 191, 215, 55, String.raw`\mathrm{d}U=T\,\mathrm{d}S-P\,\mathrm{d}V`],
  ['Enthalpy_161', 192, 161, 25, String.raw`H=U+PV`],
  ['Gibbs_214', 193, 214, 25, String.raw`G=H-TS`],
  ['chem_129', 194, 129, 60, String.raw`\mu_i=\left(\frac{\partial A}{\partial n_i}\right)_{T,\,V,\,n_j}`],
  ['Logo10', 195, 368, 87, drawLogo],
  ['Liquid', 196, 120, 45, drawLiquid],
  ['Vapour', 197, 120, 45, drawVapour],
  ['C3H8_48', 198, 48, 25, String.raw`\mathrm{C_3H_8}`, components],
  ['iC4H10_66', 199, 66, 25, String.raw`\mathrm{iC_4H_{10}}`, components],
  ['nC4H10_72', 200, 72, 25, String.raw`\mathrm{nC_4H_{10}}`, components],
  ['Ar_31', 201, 31, 25, String.raw`\mathrm{Ar}`, components],
  ['gases_254', 202, 254, 70, String.raw`\begin{gathered}
      \mathrm{H_2O}\text{–}\mathrm{NaCl}\text{–}\mathrm{CO_2}\text{–}\mathrm{CH_4}\text{–}\mathrm{N_2}\\
      \mathrm{H_2S}\text{–}\mathrm{NH_3}\text{–}\mathrm{H_2}\text{–}\mathrm{O_2}\text{–}\mathrm{CO}\text{–}\mathrm{Ar}\\
      \mathrm{C_2H_6}\text{–}\mathrm{C_3H_8}\text{–}\mathrm{iC_4H_{10}}\text{–}\mathrm{nC_4H_{10}}
    \end{gathered}`],
  ['NaCl_52', 203, 52, 25, String.raw`\mathrm{NaCl}`, components],
  ['Vol_250', 204, 250, 80, String.raw`V^{\mathrm{ex}}=V_{\mathrm{mixture}}-\sum_{i}x_i\,V_i^{\mathrm{pure}}`],
  ['Tc_233', 205, 233, 60, String.raw`T_c=\left(2^{1/3}-1\right)^{4/3}\left(\frac{3\,a}{R\,b}\right)^{2/3}`],
  ['Pc_240', 206, 240, 60, String.raw`P_c=\left(2^{1/3}-1\right)^{7/3}\left(\frac{R\,a^{2}}{3\,b^{5}}\right)^{1/3}`],
];

// Largest type used anywhere, in pixels per em; a formula that has room to
// spare stays at this size rather than growing to fill its control.
const MAX_EM = 20;
const DEFAULT_PAD = 2;

// ---------------------------------------------------------------- MathJax --

const adaptor = liteAdaptor();
RegisterHTMLHandler(adaptor);
const mjDocument = mathjax.document('', {
  InputJax: new TeX({packages: AllPackages}),
  OutputJax: new SVG({fontCache: 'none'}),
});

// ------------------------------------------------------- affine matrices --
// [a, b, c, d, e, f] as in SVG: x' = a x + c y + e, y' = b x + d y + f.

const IDENTITY = [1, 0, 0, 1, 0, 0];

function multiply(m, n) {
  return [
    m[0] * n[0] + m[2] * n[1], m[1] * n[0] + m[3] * n[1],
    m[0] * n[2] + m[2] * n[3], m[1] * n[2] + m[3] * n[3],
    m[0] * n[4] + m[2] * n[5] + m[4], m[1] * n[4] + m[3] * n[5] + m[5],
  ];
}

function apply(m, [x, y]) {
  return [m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]];
}

function parseTransform(text) {
  let m = IDENTITY;
  if (!text) return m;
  for (const [, op, args] of text.matchAll(/(\w+)\s*\(([^)]*)\)/g)) {
    const v = args.split(/[\s,]+/).filter(Boolean).map(Number);
    let t;
    if (op === 'translate') t = [1, 0, 0, 1, v[0], v[1] ?? 0];
    else if (op === 'scale') t = [v[0], 0, 0, v[1] ?? v[0], 0, 0];
    else if (op === 'matrix') t = v;
    else throw new Error(`unsupported transform ${op}`);
    m = multiply(m, t);
  }
  return m;
}

// ------------------------------------------------------------ path data --
// Every path is reduced to absolute M, L, Q, C and Z so that an affine map can
// be applied to its points directly.

function parsePath(d) {
  const tokens = d.match(/[A-Za-z]|[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?/g) ?? [];
  const out = [];
  let i = 0;
  let cmd = '';
  let cur = [0, 0];
  let start = [0, 0];
  let lastCtrl = null;
  let lastKind = '';
  const num = () => Number(tokens[i++]);
  while (i < tokens.length) {
    if (/[A-Za-z]/.test(tokens[i])) cmd = tokens[i++];
    const rel = cmd === cmd.toLowerCase();
    const base = rel ? cur : [0, 0];
    const pt = () => { const x = num(); const y = num(); return [base[0] + x, base[1] + y]; };
    switch (cmd.toUpperCase()) {
      case 'M': {
        cur = start = pt();
        out.push(['M', cur]);
        cmd = rel ? 'l' : 'L';
        lastKind = 'M';
        break;
      }
      case 'L': cur = pt(); out.push(['L', cur]); lastKind = 'L'; break;
      case 'H': cur = [(rel ? cur[0] : 0) + num(), cur[1]]; out.push(['L', cur]); lastKind = 'L'; break;
      case 'V': cur = [cur[0], (rel ? cur[1] : 0) + num()]; out.push(['L', cur]); lastKind = 'L'; break;
      case 'Q': { const c = pt(); cur = pt(); out.push(['Q', c, cur]); lastCtrl = c; lastKind = 'Q'; break; }
      case 'T': {
        const c = lastKind === 'Q' ? [2 * cur[0] - lastCtrl[0], 2 * cur[1] - lastCtrl[1]] : cur;
        cur = pt(); out.push(['Q', c, cur]); lastCtrl = c; lastKind = 'Q'; break;
      }
      case 'C': { const c1 = pt(); const c2 = pt(); cur = pt(); out.push(['C', c1, c2, cur]); lastCtrl = c2; lastKind = 'C'; break; }
      case 'S': {
        const c1 = lastKind === 'C' ? [2 * cur[0] - lastCtrl[0], 2 * cur[1] - lastCtrl[1]] : cur;
        const c2 = pt(); cur = pt(); out.push(['C', c1, c2, cur]); lastCtrl = c2; lastKind = 'C'; break;
      }
      case 'Z': out.push(['Z']); cur = start; lastKind = 'Z'; break;
      default: throw new Error(`unsupported path command ${cmd}`);
    }
  }
  return out;
}

function transformPath(segments, m) {
  return segments.map(([op, ...pts]) => [op, ...pts.map((p) => apply(m, p))]);
}

// ---------------------------------------------------- glyph outlines --
// A "shape" is a list of absolute segments in a common coordinate system;
// MathJax output is collected into shapes in its own units (1000 per em,
// y pointing down once its top-level flip is applied).

function rectShape(x0, y0, x1, y1) {
  return [['M', [x0, y0]], ['L', [x1, y0]], ['L', [x1, y1]], ['L', [x0, y1]], ['Z']];
}

function shapeBounds(shapes) {
  const b = [Infinity, Infinity, -Infinity, -Infinity];
  for (const s of shapes) {
    for (const [, ...pts] of s.segments) {
      for (const [x, y] of pts) {
        b[0] = Math.min(b[0], x); b[1] = Math.min(b[1], y);
        b[2] = Math.max(b[2], x); b[3] = Math.max(b[3], y);
      }
    }
  }
  return b;
}

const attr = (node, name) => adaptor.getAttribute(node, name);

function collect(node, m, shapes) {
  const kind = adaptor.kind(node);
  if (kind === '#text' || kind === '#comment') return;
  const local = multiply(m, parseTransform(attr(node, 'transform')));
  switch (kind) {
    case 'g':
      for (const child of adaptor.childNodes(node)) collect(child, local, shapes);
      return;
    case 'path': {
      const d = attr(node, 'd');
      if (d) shapes.push({segments: transformPath(parsePath(d), local), bar: false});
      return;
    }
    case 'rect': {
      const x = Number(attr(node, 'x') ?? 0); const y = Number(attr(node, 'y') ?? 0);
      const w = Number(attr(node, 'width')); const h = Number(attr(node, 'height'));
      shapes.push({segments: transformPath(rectShape(x, y, x + w, y + h), local), bar: true});
      return;
    }
    case 'svg':
      collectNestedSvg(node, local, shapes);
      return;
    case 'title': case 'desc': case 'defs':
      return;
    default:
      throw new Error(`unexpected <${kind}> in MathJax output`);
  }
}

// MathJax builds stretched delimiters from a glyph scaled inside a clipping
// <svg> viewport. Qt SVG cannot clip, so an extender that reaches past its
// viewport is replaced by the straight bar that the clipped glyph shows.
function collectNestedSvg(node, m, shapes) {
  const x = Number(attr(node, 'x') ?? 0); const y = Number(attr(node, 'y') ?? 0);
  const w = Number(attr(node, 'width')); const h = Number(attr(node, 'height'));
  const [vx, vy, vw, vh] = (attr(node, 'viewBox') ?? `0 0 ${w} ${h}`).split(/[\s,]+/).map(Number);
  const inner = multiply(multiply(m, [1, 0, 0, 1, x, y]),
    multiply([w / vw, 0, 0, h / vh, 0, 0], [1, 0, 0, 1, -vx, -vy]));
  const own = [];
  for (const child of adaptor.childNodes(node)) collect(child, IDENTITY, own);
  if (own.length === 0) return;
  const [bx0, by0, bx1, by1] = shapeBounds(own);
  const eps = 1e-6;
  const overX = bx0 < vx - eps || bx1 > vx + vw + eps;
  const overY = by0 < vy - eps || by1 > vy + vh + eps;
  let kept = own;
  if (overX || overY) {
    if (own.length !== 1 || (overX && overY)) throw new Error('cannot flatten a clipped MathJax viewport');
    const cx0 = Math.max(bx0, vx); const cx1 = Math.min(bx1, vx + vw);
    const cy0 = Math.max(by0, vy); const cy1 = Math.min(by1, vy + vh);
    kept = [{segments: rectShape(cx0, cy0, cx1, cy1), bar: false}];
  }
  for (const s of kept) shapes.push({segments: transformPath(s.segments, inner), bar: s.bar});
}

function texShapes(tex) {
  const container = mjDocument.convert(tex, {display: true});
  const svg = adaptor.firstChild(container);
  const shapes = [];
  for (const child of adaptor.childNodes(svg)) collect(child, IDENTITY, shapes);
  return shapes;
}

// ------------------------------------------------------------- placing --

// Pixels per MathJax unit for shapes in a w x h box: at most `em` pixels per
// em, less where the ink would not fit inside the padding.
function fitScale(shapes, w, h, pad, em) {
  const [x0, y0, x1, y1] = shapeBounds(shapes);
  return Math.min(em / 1000, (w - 2 * pad) / (x1 - x0), (h - 2 * pad) / (y1 - y0));
}

// Centres shapes in a box at the given scale. `yRange` replaces the shapes'
// own vertical extent, so that pictures sharing it share their baseline.
function place(shapes, box, scale, {align = 'center', yRange} = {}) {
  const [x0, inkY0, x1, inkY1] = shapeBounds(shapes);
  const [y0, y1] = yRange ?? [inkY0, inkY1];
  const inkW = (x1 - x0) * scale; const inkH = (y1 - y0) * scale;
  const left = align === 'left' ? box.x : box.x + (box.w - inkW) / 2;
  const top = box.y + (box.h - inkH) / 2;
  const m = [scale, 0, 0, scale, left - x0 * scale, top - y0 * scale];
  return shapes.map((s) => ({segments: transformPath(s.segments, m), bar: s.bar}));
}

// Rules (fraction bars, radical overlines) are snapped to whole pixels so that
// a one-pixel line stays one crisp pixel at 1:1 instead of two grey ones.
function snapBar(segments) {
  const xs = segments.flatMap(([, ...p]) => p.map((q) => q[0]));
  const ys = segments.flatMap(([, ...p]) => p.map((q) => q[1]));
  const x0 = Math.min(...xs); const x1 = Math.max(...xs);
  let y0 = Math.min(...ys); let y1 = Math.max(...ys);
  const thick = Math.max(1, Math.round(y1 - y0));
  y0 = Math.round((y0 + y1) / 2 - thick / 2);
  y1 = y0 + thick;
  return rectShape(x0, y0, x1, y1);
}

const fmt = (v) => {
  const r = Math.round(v * 10) / 10;
  return Object.is(r, -0) ? '0' : String(r);
};

function pathData(segments) {
  return segments.map(([op, ...pts]) => op + pts.map(([x, y]) => `${fmt(x)} ${fmt(y)}`).join(' ')).join('');
}

function shapesToSvg(shapes, fill = '#000') {
  const d = shapes.map((s) => pathData(s.bar ? snapBar(s.segments) : s.segments)).join('');
  return `<path fill="${fill}" d="${d}"/>`;
}

// Typesets `tex` into a box of the picture and returns SVG markup.
function texInBox(tex, box, {em = MAX_EM, pad = 0, fill = '#000', align} = {}) {
  const shapes = texShapes(tex);
  const scale = fitScale(shapes, box.w, box.h, pad, em);
  const inner = {x: box.x + pad, y: box.y + pad, w: box.w - 2 * pad, h: box.h - 2 * pad};
  return shapesToSvg(place(shapes, inner, scale, {align}), fill);
}

function svgDocument(w, h, body) {
  return `<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" ` +
    `width="${w}" height="${h}" viewBox="0 0 ${w} ${h}">${body}</svg>\n`;
}

// ------------------------------------------------------------- drawings --

// A mark of a pressure-volume diagram: the two-phase dome, the critical
// isotherm touching it at the critical point, and a lower isotherm that
// crosses the dome along its flat tie line.
function drawLogo(w, h) {
  const navy = '#1d3d63';
  const accent = '#e0702a';
  const s = 75; const x = 6; const y = (h - s) / 2;
  const at = (px, py) => `${x + px} ${y + py}`;
  const line = (d) => `<path fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" ` +
    `stroke-linejoin="round" d="${d}"/>`;
  const mark = [
    `<rect x="${x}" y="${y}" width="${s}" height="${s}" rx="12" ry="12" fill="${navy}"/>`,
    `<path fill="#3f7fbf" d="M${at(9, 66)}C${at(15, 40)} ${at(27, 24)} ${at(37, 24)}` +
      `C${at(47, 24)} ${at(59, 40)} ${at(67, 66)}Z"/>`,
    line(`M${at(14, 8)}C${at(18, 19)} ${at(26, 24)} ${at(37, 24)}C${at(49, 24)} ${at(56, 29)} ${at(68, 34)}`),
    line(`M${at(10, 24)}C${at(11, 37)} ${at(12, 45)} ${at(14, 50)}L${at(61, 50)}` +
      `C${at(63, 55)} ${at(66, 58)} ${at(69, 60)}`),
    `<circle cx="${x + 37}" cy="${y + 24}" r="4.5" fill="${accent}"/>`,
  ].join('');
  const textLeft = x + s + 14;
  const textW = w - textLeft - 4;
  const title = texInBox(String.raw`\boldsymbol{\mathsf{Tovik\ B}}`, {x: textLeft, y: y + 2, w: textW, h: 44},
    {em: 46, fill: navy, align: 'left'});
  const rule = `<rect x="${textLeft}" y="${y + 51}" width="${textW}" height="2" fill="${accent}"/>`;
  const sub = texInBox(String.raw`\mathsf{Maresco}`, {x: textLeft, y: y + 57, w: textW, h: 18},
    {em: 26, fill: '#4a5a6b', align: 'left'});
  return mark + title + rule + sub;
}

// The vessel both mode pictures share, so that switching between them only
// changes what is inside it.
const VESSEL = {x: 8, y: 5, w: 34, h: 36};

function vesselOutline() {
  const {x, y, w, h} = VESSEL;
  return `<path fill="none" stroke="#3b4753" stroke-width="2" stroke-linejoin="round" stroke-linecap="round" ` +
    `d="M${x} ${y}L${x} ${y + h - 5}Q${x} ${y + h} ${x + 5} ${y + h}L${x + w - 5} ${y + h}` +
    `Q${x + w} ${y + h} ${x + w} ${y + h - 5}L${x + w} ${y}"/>`;
}

function vesselLabel(word) {
  return texInBox(String.raw`\mathsf{${word}}`, {x: 50, y: 8, w: 68, h: 30}, {em: 18, fill: '#1d3d63', align: 'left'});
}

function drawLiquid() {
  const {x, y, w, h} = VESSEL;
  const level = y + 14;
  // The meniscus of a wetting liquid rises at the walls.
  const liquid = `<path fill="#5b9bd5" d="M${x + 1} ${level - 4}Q${x + 4} ${level + 1} ${x + w / 2} ${level + 1}` +
    `Q${x + w - 4} ${level + 1} ${x + w - 1} ${level - 4}L${x + w - 1} ${y + h - 5}` +
    `Q${x + w - 1} ${y + h - 1} ${x + w - 5} ${y + h - 1}L${x + 5} ${y + h - 1}` +
    `Q${x + 1} ${y + h - 1} ${x + 1} ${y + h - 5}Z"/>`;
  const surface = `<path fill="none" stroke="#2f6fae" stroke-width="1.2" ` +
    `d="M${x + 1} ${level - 4}Q${x + 4} ${level + 1} ${x + w / 2} ${level + 1}Q${x + w - 4} ${level + 1} ${x + w - 1} ${level - 4}"/>`;
  return liquid + surface + vesselOutline() + vesselLabel('liquid');
}

function drawVapour() {
  const {x, y} = VESSEL;
  const molecules = [[7, 6], [20, 4], [29, 12], [12, 16], [24, 21], [6, 26], [17, 29], [28, 30]]
    .map(([dx, dy]) => `<circle cx="${x + dx}" cy="${y + dy}" r="2.6" fill="#5b9bd5"/>`).join('');
  return molecules + vesselOutline() + vesselLabel('vapour');
}

// ---------------------------------------------------------------- output --

// One size and one baseline for every picture of a group: the scale is the
// largest at which each member fits its own control, and the vertical extent
// is the union of the members' extents.
const groupCache = new Map();
function groupLayout(group) {
  if (groupCache.has(group)) return groupCache.get(group);
  const members = PICTURES.filter((entry) => entry[5]?.group === group)
    .map(([, , w, h, tex, opts]) => ({w, h, pad: opts.pad ?? DEFAULT_PAD, bounds: shapeBounds(texShapes(tex))}));
  const y0 = Math.min(...members.map((m) => m.bounds[1]));
  const y1 = Math.max(...members.map((m) => m.bounds[3]));
  let scale = MAX_EM / 1000;
  for (const {w, h, pad, bounds} of members) {
    scale = Math.min(scale, (w - 2 * pad) / (bounds[2] - bounds[0]), (h - 2 * pad) / (y1 - y0));
  }
  const layout = {scale, yRange: [y0, y1]};
  groupCache.set(group, layout);
  return layout;
}

function render([, , w, h, src, opts = {}]) {
  if (typeof src === 'function') return svgDocument(w, h, src(w, h));
  const pad = opts.pad ?? DEFAULT_PAD;
  const box = {x: pad, y: pad, w: w - 2 * pad, h: h - 2 * pad};
  const shapes = texShapes(src);
  const {scale, yRange} = opts.group ? groupLayout(opts.group) : {scale: fitScale(shapes, w, h, pad, MAX_EM)};
  return svgDocument(w, h, shapesToSvg(place(shapes, box, scale, {yRange})));
}

function main() {
  const picturesDir = join(resourcesDir, 'pictures');
  mkdirSync(picturesDir, {recursive: true});
  const qrc = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/pictures">'];
  PICTURES.forEach((entry, position) => {
    const [accessor, resource] = entry;
    if (resource !== 168 + position) throw new Error(`${accessor}: resource ${resource} out of order`);
    writeFileSync(join(picturesDir, `${accessor}.svg`), render(entry));
    qrc.push(`  <file alias="${resource}">pictures/${accessor}.svg</file>`);
  });
  qrc.push('</qresource>', '</RCC>', '');
  writeFileSync(join(resourcesDir, 'pictures.qrc'), qrc.join('\n'));
}

main();
