// The reference side of run-vs-lunar-javascript.sh: the lunar date and the four pillars at
// noon of every day from..to with lunar-javascript, timed in-process. Prints
// {"days":N,"seconds":S} on one line.
const path = require('path');
const [modules, from, to] = process.argv.slice(2, 5);
const { Solar } = require(path.join(modules, 'lunar-javascript'));

const start = process.hrtime.bigint();
let days = 0, checksum = 0;
for (let t = Date.parse(from + 'T00:00:00Z'); t <= Date.parse(to + 'T00:00:00Z'); t += 86400000) {
  const date = new Date(t);
  const lunar = Solar.fromYmdHms(date.getUTCFullYear(), date.getUTCMonth() + 1, date.getUTCDate(), 12, 0, 0).getLunar();
  const pillars = lunar.getYearInGanZhiExact() + lunar.getMonthInGanZhiExact() + lunar.getDayInGanZhiExact() +
    lunar.getTimeInGanZhi();
  checksum += lunar.getDay() + pillars.length;
  ++days;
}
const seconds = Number(process.hrtime.bigint() - start) / 1e9;
console.log(JSON.stringify({ days, seconds, checksum }));
