<html><head><title>Latest IPO events</title></head><body>
<p><b>Latest Pricings</b>
<table border=1>
<tr><td colspan=6>5 this week
<tr><td>06/17/2000<td>YRMW<td>Nova Energy Inc.<td>9.72<td>Priced<td><a href="/news/YRMW.html">News</a>, <a href="/chart/YRMW.html">Chart</a>, <a href="/profile/YRMW.html">Profile</a>
<tr><td>07/23/2000<td>RAX<td>Alpine Networks, Inc.<td>11.32<td>Priced<td><a href="/news/RAX.html">News</a>, <a href="/chart/RAX.html">Chart</a>, <a href="/profile/RAX.html">Profile</a>
<tr><td>10/26/2000<td>XISA<td>Pioneer Foods Inc.<td>9.70<td>Priced<td><a href="/news/XISA.html">News</a>, <a href="/chart/XISA.html">Chart</a>, <a href="/profile/XISA.html">Profile</a>
<tr><td>05/18/2000<td>ZEUT<td>Ivory Foods, Inc.<td>27.29<td>Priced<td><a href="/news/ZEUT.html">News</a>, <a href="/chart/ZEUT.html">Chart</a>, <a href="/profile/ZEUT.html">Profile</a>
<tr><td>07/19/2000<td>TNOI<td>Alpine Pharma Inc.<td>14.40<td>Priced<td><a href="/news/TNOI.html">News</a>, <a href="/chart/TNOI.html">Chart</a>, <a href="/profile/TNOI.html">Profile</a>
</table>
<p><b>Latest Filings</b>
<table border=1>
<tr><td colspan=6>4 this week
<tr><td>04/09/2000<td>UDXW<td>Keystone Holdings Inc.<td>24.67<td>Filed<td><a href="/news/UDXW.html">News</a>, <a href="/chart/UDXW.html">Chart</a>, <a href="/profile/UDXW.html">Profile</a>
<tr><td>02/05/2000<td>ZLWR<td>Harbor Bancorp, Inc.<td>14.39<td>Filed<td><a href="/news/ZLWR.html">News</a>, <a href="/chart/ZLWR.html">Chart</a>, <a href="/profile/ZLWR.html">Profile</a>
<tr><td>07/10/2000<td>JGHB<td>Cedar Media Inc.<td>25.97<td>Filed<td><a href="/news/JGHB.html">News</a>, <a href="/chart/JGHB.html">Chart</a>, <a href="/profile/JGHB.html">Profile</a>
<tr><td>05/06/2000<td>CYGR<td>Ember Energy, Inc.<td>29.05<td>Filed<td><a href="/news/CYGR.html">News</a>, <a href="/chart/CYGR.html">Chart</a>, <a href="/profile/CYGR.html">Profile</a>
</table>
<p><b>Latest Withdrawals</b>
<table border=1>
<tr><td colspan=6>3 this week
<tr><td>02/10/2000<td>UGZP<td>Pioneer Holdings Inc.<td>21.75<td>Withdrawn<td><a href="/profile/UGZP.html">Profile</a>
<tr><td>05/05/2000<td>ZYN<td>Juniper Media, Inc.<td>9.43<td>Withdrawn<td><a href="/profile/ZYN.html">Profile</a>
<tr><td>07/12/2000<td>KOW<td>Ember Networks Inc.<td>28.41<td>Withdrawn<td><a href="/profile/KOW.html">Profile</a>
</table>
<p><b>IPO News</b>
<!-- ................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................ -->
</body></html>
