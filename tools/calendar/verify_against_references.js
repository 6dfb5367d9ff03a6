// One-off check of qiming-cli's calendar against independent sources.
//
//  - lunar dates of every day 1900-01-31 .. 2100-12-31 against two npm
//    packages: "solarlunar" (month table of the published calendar, 1900-2100)
//    and "lunar-javascript" (the sxwnl astronomical calendar);
//  - the four pillars at 12:00 of every day against lunar-javascript;
//  - the solar-term moments 1880 .. 2100 against lunar-javascript's ephemeris
//    (sxwnl, full VSOP87), both with its own Delta T and with ours.
//
// Usage: npm install --prefix /tmp/calref lunar-javascript solarlunar
//        node tools/calendar/verify_against_references.js build/bin/qiming-cli /tmp/calref/node_modules \
//             [--write-fixture tests/calendar/month_starts.txt]
// The tests never depend on npm; this is run by hand.
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');

const [cli, modules] = process.argv.slice(2, 4);
const fixtureIndex = process.argv.indexOf('--write-fixture');
const lunarJs = require(path.join(modules, 'lunar-javascript'));
const solarLunar = require(path.join(modules, 'solarlunar')).default;
const { Solar } = lunarJs;

const runCli = (...args) =>
  execFileSync(cli, args, { maxBuffer: 1 << 30, encoding: 'utf8' }).trim().split('\n').map(JSON.parse);

function compareDays() {
  const days = runCli('calendar', '--from', '1900-01-31', '--to', '2100-12-31');
  const mismatches = { solarlunar: [], lunarJavascript: [], pillars: [] };
  const monthStarts = [];
  for (const ours of days) {
    const [y, m, d] = ours.date.split('-').map(Number);
    const table = solarLunar.solar2lunar(y, m, d);
    if (table.lYear !== ours.year || table.lMonth !== ours.month || table.lDay !== ours.day ||
        Boolean(table.isLeap) !== ours.leap) {
      mismatches.solarlunar.push(`${ours.date} ours ${ours.year}-${ours.leap ? '闰' : ''}${ours.month}-${ours.day}` +
        ` solarlunar ${table.lYear}-${table.isLeap ? '闰' : ''}${table.lMonth}-${table.lDay}`);
    }
    const lunar = Solar.fromYmdHms(y, m, d, 12, 0, 0).getLunar();
    const month = Math.abs(lunar.getMonth()), leap = lunar.getMonth() < 0;
    if (lunar.getYear() !== ours.year || month !== ours.month || lunar.getDay() !== ours.day || leap !== ours.leap) {
      mismatches.lunarJavascript.push(`${ours.date} ours ${ours.year}-${ours.leap ? '闰' : ''}${ours.month}-${ours.day}` +
        ` lunar-javascript ${lunar.getYear()}-${leap ? '闰' : ''}${month}-${lunar.getDay()}`);
    }
    const pillars = [lunar.getYearInGanZhiExact(), lunar.getMonthInGanZhiExact(), lunar.getDayInGanZhiExact(),
      lunar.getTimeInGanZhi()];
    const oursPillars = [ours.pillars.year, ours.pillars.month, ours.pillars.day, ours.pillars.hour];
    if (pillars.join() !== oursPillars.join()) {
      mismatches.pillars.push(`${ours.date} ours ${oursPillars.join(' ')} lunar-javascript ${pillars.join(' ')}`);
    }
    if (ours.day === 1) monthStarts.push(`${ours.date} ${ours.year} ${ours.month} ${ours.leap ? 1 : 0}`);
  }
  return { count: days.length, mismatches, monthStarts };
}

// Delta T of src/calendar/delta_t.cpp, to run the reference on our time scale.
const measured = [64.69, 64.85, 65.15, 65.46, 65.78, 66.07, 66.32, 66.60, 66.91, 67.28, 67.64,
  68.10, 68.59, 68.97, 69.22, 69.36, 69.36, 69.29, 69.20, 69.18, 69.11];
function espenakMeeusPrediction(y) {
  if (y < 2050) return 62.92 + 0.32217 * (y - 2000) + 0.005589 * (y - 2000) ** 2;
  return -20 + 32 * ((y - 1820) / 100) ** 2 - 0.5628 * (2150 - y);
}
function espenakMeeus(y) {
  const poly = (t, c) => c.reduceRight((sum, coefficient) => sum * t + coefficient, 0);
  if (y < 1900) return poly(y - 1860, [7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1 / 233174]);
  if (y < 1920) return poly(y - 1900, [-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197]);
  if (y < 1941) return poly(y - 1920, [21.20, 0.84493, -0.076100, 0.0020936]);
  if (y < 1961) return poly(y - 1950, [29.07, 0.407, -1 / 233, 1 / 2547]);
  if (y < 1986) return poly(y - 1975, [45.45, 1.067, -1 / 260, -1 / 718]);
  return poly(y - 2000, [63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599]);
}
function ourDeltaT(y) {
  const last = 2005 + measured.length - 1;
  if (y < 2005) return espenakMeeus(y);
  if (y < last) {
    const i = Math.floor(y - 2005);
    return measured[i] + (measured[i + 1] - measured[i]) * (y - 2005 - i);
  }
  if (y >= 2050) return espenakMeeusPrediction(y);
  const excess = espenakMeeusPrediction(last) - measured[measured.length - 1];
  return espenakMeeusPrediction(y) - excess * (2050 - y) / (2050 - last);
}

const TERM_NAMES = ['立春', '雨水', '惊蛰', '春分', '清明', '谷雨', '立夏', '小满', '芒种', '夏至', '小暑', '大暑',
  '立秋', '处暑', '白露', '秋分', '寒露', '霜降', '立冬', '小雪', '大雪', '冬至', '小寒', '大寒'];

// The reference's table of a year runs from 冬至 of the year before; 小寒 and
// 大寒 of January come under their own names, 冬至 of December as DONG_ZHI.
// The reference keeps the last year it computed, so another year is asked
// first to have the table computed afresh with the Delta T in force.
function referenceTerms(year) {
  Solar.fromYmd(year === 2000 ? 2001 : 2000, 6, 1).getLunar();
  const table = Solar.fromYmd(year, 6, 1).getLunar().getJieQiTable();
  return TERM_NAMES.map((name, i) => {
    const solar = i + 1 === 22 ? table.DONG_ZHI : table[name];
    return new Date(solar.toYmdHms().replace(' ', 'T') + '+08:00');
  });
}

function compareTerms() {
  const results = { referenceDeltaT: [], ourDeltaT: [] };
  const util = lunarJs.ShouXingUtil;
  const deltaTs = { referenceDeltaT: util.dtT, ourDeltaT: t => ourDeltaT(t / 365.2425 + 2000) / 86400 };
  for (let year = 1880; year <= 2100; ++year) {
    const ours = runCli('terms', String(year)).map(term => new Date(term.moment.replace(' ', 'T') + '+08:00'));
    for (const [name, deltaT] of Object.entries(deltaTs)) {
      util.dtT = deltaT;
      referenceTerms(year).forEach((moment, i) =>
        results[name].push({ year, k: i + 1, diff: (ours[i] - moment) / 1000 }));
    }
  }
  util.dtT = deltaTs.referenceDeltaT;
  const summary = list => {
    const worst = list.reduce((a, b) => (Math.abs(b.diff) > Math.abs(a.diff) ? b : a));
    const mean = list.reduce((s, x) => s + x.diff, 0) / list.length;
    return { terms: list.length, meanSeconds: +mean.toFixed(2), worst,
      over60s: list.filter(x => Math.abs(x.diff) > 60).length,
      over30s: list.filter(x => Math.abs(x.diff) > 30).length };
  };
  return Object.fromEntries(Object.entries(results).map(([name, list]) => [name, summary(list)]));
}

const days = compareDays();
console.log(`days compared: ${days.count}`);
for (const [source, list] of Object.entries(days.mismatches)) {
  console.log(`${source}: ${list.length} mismatching days`);
  list.forEach(line => console.log('  ' + line));
}
console.log('solar terms vs lunar-javascript:', JSON.stringify(compareTerms(), null, 1));
if (fixtureIndex > 0) {
  fs.writeFileSync(process.argv[fixtureIndex + 1], days.monthStarts.join('\n') + '\n');
  console.log(`wrote ${days.monthStarts.length} month starts`);
}
